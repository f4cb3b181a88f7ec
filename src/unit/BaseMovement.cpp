/*
 * Drives a unit by steering its horizontal speed and leaving the vertical motion to the physics
 * body. Move stores m_AimSpeed, and FixedUpdate writes it into the body's velocity and refreshes
 * m_IsGrounded. Both forms of Jump must pass TakeJump before Launch sets the upward speed. An
 * ordinary jump rises under one gravity scale and falls under another. Walking and jumping need
 * both InGame and canControl.
 */
#include "unit/BaseMovement.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Time.h"
#include "unit/GroundProbes.h"

const platform::TypeInfo& BaseMovement::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<BaseMovement>("BaseMovement", &Component::StaticType())
          .Field<&BaseMovement::bodyRoot>("bodyRoot")
          .Field<&BaseMovement::groundCheckLeft>("groundCheckLeft")
          .Field<&BaseMovement::groundCheckRight>("groundCheckRight")
          .Field<&BaseMovement::groundLayer>("groundLayer")
          .Field<&BaseMovement::m_MoveSpeed>("m_MoveSpeed")
          .Field<&BaseMovement::m_JumpSpeed>("m_JumpSpeed")
          .Field<&BaseMovement::m_JumpCount>("m_JumpCount")
          .Field<&BaseMovement::m_GravityScaleU>("m_GravityScaleU")
          .Field<&BaseMovement::m_GravityScaleD>("m_GravityScaleD")
          .Field<&BaseMovement::m_OnJump>("m_OnJump")
          .Field<&BaseMovement::m_Moving>("m_Moving")
          .Field<&BaseMovement::m_OnSuccess>("m_OnSuccess")
          .Field<&BaseMovement::m_OnFailed>("m_OnFailed")
          .State<&BaseMovement::canControl>("canControl")
          .State<&BaseMovement::m_AimSpeed>("m_AimSpeed")
          .State<&BaseMovement::m_IsGrounded>("m_IsGrounded")
          .Op<&BaseMovement::Move>("Move")
          .Op<static_cast<void (BaseMovement::*)()>(&BaseMovement::Jump)>("Jump")
          .Op<&BaseMovement::SwitchGravityScale>("SwitchGravityScale")
          .Op<&BaseMovement::Success>("Success")
          .Op<&BaseMovement::Failed>("Failed")
          .Op<&BaseMovement::SetCanControl>("SetCanControl")
          .Op<&BaseMovement::SetIsGrounded>("SetIsGrounded")
          .Op<&BaseMovement::SetAimSpeed>("SetAimSpeed")
          .Op<&BaseMovement::SetMoveSpeed>("SetMoveSpeed")
          .Op<&BaseMovement::SetGravityScaleU>("SetGravityScaleU")
          .Op<&BaseMovement::SetGravityScaleD>("SetGravityScaleD")
          .Build();
  return info;
}

platform::Rigidbody2D* BaseMovement::Rig() {
  // Looked up on first use and again whenever the reference is empty; the result is null when the
  // object has no body.
  if (!m_Rig) m_Rig = gameObject()->GetComponent<platform::Rigidbody2D>();
  return m_Rig.Get();
}

platform::BoxCollider2D* BaseMovement::C2D() {
  if (!m_C2d) m_C2d = gameObject()->GetComponent<platform::BoxCollider2D>();
  return m_C2d.Get();
}

float BaseMovement::SpeedY() {
  platform::Rigidbody2D* rig = Rig();
  return rig ? rig->velocity().y : 0;
}

// A held clock (the tip screen, an ad over the game) stops the unit the way a pause does, and
// a level already decided (a skip leaves the state at Game) does not walk on under its result.
bool BaseMovement::InGame() const {
  GameCtrl* game = GameCtrl::Instance();
  return game->GameState() == EGameState::Game && !platform::Time::clockHeld() && !game->LevelDecided();
}

void BaseMovement::Start() { PlaceProbes(); }

void BaseMovement::PlaceProbes() {
  platform::GameObject* left = groundCheckLeft.Get();
  platform::GameObject* right = groundCheckRight.Get();
  platform::BoxCollider2D* box = C2D();
  if (!left || !right || !box) return;
  GroundProbes::Place(*gameObject(), *box, *left, *right, groundCheckRadius);
}

bool BaseMovement::GroundCheck() const {
  return GroundProbes::Check(groundCheckLeft.Get(), groundCheckRight.Get(), groundCheckRadius, groundLayer);
}

void BaseMovement::FixedUpdate() {
  platform::Rigidbody2D* rig = Rig();
  if (!rig) return;
  platform::Vec2 velocity = rig->velocity();
  // Only x is replaced. The body's own y passes through, so gravity and jumps keep acting.
  platform::Vec2 target{m_AimSpeed, velocity.y};
  // Writing an equal velocity would wake a resting body for nothing.
  if (target != velocity) rig->SetVelocity(target);
  // Without both probes m_IsGrounded keeps the value it was last given, for instance through
  // SetIsGrounded.
  if (groundCheckLeft && groundCheckRight) m_IsGrounded = GroundCheck();
  // Right after take-off the probes still touch the ground; the window keeps the count.
  if (m_IsGrounded && platform::Time::time() > static_cast<double>(m_LastJumpTime) + 0.1) m_CurrentJumpCount = 0;
  // Ends the rising phase at the top of a jump. The test for the rising scale keeps the switch
  // from being repeated during the fall when the two scales differ.
  if (rig->gravityScale == m_GravityScaleU && target.y <= 0) SwitchGravityScale(false);
}

// Sent at each update with the current answer: aim speed 3 with vertical speed 0.05 gives true,
// with vertical speed 2 false. The aimed speed is tested, not the real one, so a unit walking
// against a wall still counts as moving.
void BaseMovement::Update() { m_Moving.Invoke(std::fabs(SpeedY()) < 0.1f && std::fabs(m_AimSpeed) > 0.1f); }

// A refused move also clears m_AimSpeed, so a walking unit stops at the next FixedUpdate and does
// not carry on at its last speed.
void BaseMovement::Move(float speedR) {
  if (speedR != 0 && !InGame()) {
    m_AimSpeed = 0;
    return;
  }
  if (!canControl) {
    m_AimSpeed = 0;
    return;
  }
  // With m_MoveSpeed 4, an input of 0.5 gives 2, while -3 is clamped to -1 and gives -4.
  m_AimSpeed = std::clamp(speedR, -1.0f, 1.0f) * m_MoveSpeed;
  // Leaving before the scale is set keeps the unit facing the way it last walked.
  if (speedR == 0) return;
  if (platform::GameObject* body = bodyRoot.Get()) body->SetLocalScale({speedR > 0 ? 1.0f : -1.0f, 1, 1});
}

bool BaseMovement::TakeJump() {
  if (!InGame() || !canControl) return false;
  // The first jump has to start on the ground; further ones may follow in the air. With
  // m_JumpCount 2, the ground jump raises the count to 1, an air jump to 2, and a third is
  // refused. A unit that walks off a ledge still has count 0 and cannot jump until it lands.
  if ((!m_IsGrounded && m_CurrentJumpCount == 0) || m_CurrentJumpCount >= m_JumpCount) return false;
  ++m_CurrentJumpCount;
  // Listeners run before the velocity changes, because the callers launch only after this method
  // returns.
  m_OnJump.Invoke();
  return true;
}

void BaseMovement::Launch(float speed) {
  // The horizontal speed is kept, so a running unit jumps forward.
  if (platform::Rigidbody2D* rig = Rig()) rig->SetVelocity({rig->velocity().x, speed});
  // Opens the 0.1 s window in which FixedUpdate leaves the jump count alone.
  m_LastJumpTime = static_cast<float>(platform::Time::time());
}

void BaseMovement::Jump() {
  if (!TakeJump()) return;
  // Selects the rising scale, which FixedUpdate looks for when it decides to switch to the falling
  // one.
  SwitchGravityScale(true);
  Launch(m_JumpSpeed);
}

void BaseMovement::Jump(float jumpSpeed) {
  if (!TakeJump()) return;
  // Unless this scale equals m_GravityScaleU, FixedUpdate does not switch it at the top, so it
  // also holds during the fall until something else sets it.
  if (platform::Rigidbody2D* rig = Rig()) rig->SetGravityScale(kSpringGravityScale);
  Launch(jumpSpeed);
}

void BaseMovement::SwitchGravityScale(bool isU) {
  if (platform::Rigidbody2D* rig = Rig()) rig->SetGravityScale(isU ? m_GravityScaleU : m_GravityScaleD);
}

void BaseMovement::Success() { m_OnSuccess.Invoke(); }

void BaseMovement::Failed() {
  // Static, so it is seeded once and shared by all units.
  static std::mt19937 random{std::random_device{}()};
  // Both bounds are included, so the clip names run from Failed0 to Failed4.
  int n = std::uniform_int_distribution<int>(0, 4)(random);
  SoundManager::Instance()->PlayAudio("Failed" + std::to_string(n), false, 1);
  m_OnFailed.Invoke();
}
