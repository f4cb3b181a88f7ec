#pragma once
#include <limits>

#include "platform/event/BoolEvent.h"
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/ValueType.h"

/// Physics-driven running and jumping of a character: fixed run speed, a limited number of
/// jumps before landing, a lighter gravity while rising than while falling, and ground found
/// by two probe circles at the bottom corners of its box. It reads no input itself.
class BaseMovement : public platform::Component {
  TF_COMPONENT(BaseMovement)
public:
  /// Gravity scale of a spring launch; the fall switch leaves it alone.
  static constexpr float kSpringGravityScale = 4;

  platform::Ref<platform::GameObject> bodyRoot;                ///< visual root, mirrored to face the motion
  bool canControl = true;                                      ///< movement requests are honoured only while true
  platform::Ref<platform::GameObject> groundCheckLeft;         ///< left ground probe point
  platform::Ref<platform::GameObject> groundCheckRight;        ///< right ground probe point
  platform::LayerMask groundLayer;                             ///< layers that count as ground
  platform::Ref<platform::BoxCollider2D> m_C2d;                ///< the box collider, looked up on first use
  float m_MoveSpeed = 8;                                       ///< run speed, units per second
  float m_JumpSpeed = 18;                                      ///< vertical speed of a regular jump
  int m_JumpCount = 1;                                         ///< jumps allowed before landing again
  float m_GravityScaleU = 6;                                   ///< gravity scale while rising after a jump
  float m_GravityScaleD = 12;                                  ///< gravity scale while falling
  platform::VoidEvent m_OnJump;                                ///< every accepted jump
  platform::BoolEvent m_Moving;                                ///< every frame: walking on the ground
  platform::VoidEvent m_OnSuccess;                             ///< invoked by Success
  platform::VoidEvent m_OnFailed;                              ///< invoked by Failed
  platform::Ref<platform::Rigidbody2D> m_Rig;                  ///< the body, looked up on first use
  float groundCheckRadius = 0.08f;                             ///< radius of each probe circle
  float m_AimSpeed = 0;                                        ///< requested horizontal velocity
  bool m_IsGrounded = true;                                    ///< result of the last ground check
  int m_CurrentJumpCount = 0;                                  ///< jumps since the counter was reset
  float m_LastJumpTime = std::numeric_limits<float>::lowest(); ///< game time of the last accepted jump

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  /// −1 full speed left, +1 full speed right, 0 stop (accepted in every state).
  void Move(float speedR);
  void Jump();
  /// A launch at `jumpSpeed` that keeps the spring's gravity scale for the whole flight.
  void Jump(float jumpSpeed);
  void SwitchGravityScale(bool isU);
  bool GroundCheck() const;
  void Success();
  /// Plays one of the five failure sounds, then invokes m_OnFailed.
  void Failed();

  bool CanControl() const { return canControl; }
  void SetCanControl(bool value) { canControl = value; }
  platform::Rigidbody2D* Rig();
  void SetRig(platform::Rigidbody2D* rig) { m_Rig = rig; }
  platform::BoxCollider2D* C2D();
  void SetC2D(platform::BoxCollider2D* c2d) { m_C2d = c2d; }
  bool IsGrounded() const { return m_IsGrounded; }
  void SetIsGrounded(bool value) { m_IsGrounded = value; }
  float AimSpeed() const { return m_AimSpeed; }
  void SetAimSpeed(float value) { m_AimSpeed = value; }
  /// The body's vertical velocity (0 without a body).
  float SpeedY();
  float MoveSpeed() const { return m_MoveSpeed; }
  void SetMoveSpeed(float value) { m_MoveSpeed = value; }
  float GravityScaleU() const { return m_GravityScaleU; }
  void SetGravityScaleU(float value) { m_GravityScaleU = value; }
  float GravityScaleD() const { return m_GravityScaleD; }
  void SetGravityScaleD(float value) { m_GravityScaleD = value; }

private:
  void PlaceProbes();
  /// The checks and the count shared by both jumps; false when the jump is refused.
  bool TakeJump();
  /// Sets the vertical speed and remembers when.
  void Launch(float speed);
  bool InGame() const;
};
