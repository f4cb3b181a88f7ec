/*
 * Drives the player unit through injected input and direct calls, and reads back its speed, jump
 * count, gravity scale, animator state and attached objects. The fixture has already put the unit
 * on flat ground with the game running, so a test only injects a change, steps frames and checks
 * the result. An injected key stays down until it is released, so the order of presses and
 * releases within a test is part of what it checks. Frame counts stand for time: timed effects are
 * checked shortly before and shortly after they are due.
 */
#include <gtest/gtest.h>

#include "UnitFixture.h"
#include "audio/SoundManager.h"
#include "platform/render/Animator.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "unit/UnitAnimation.h"
#include "unit/UnitAudioCtrl.h"

namespace {

using PlayerUnit = UnitFixture;

// With Left held at -8, pressing Right gives 8 on the next frame. Releasing Right gives 0 for one
// frame and then -8 again, because Left is still down.
TEST_F(PlayerUnit, LastPressedDirectionWinsAndAReleaseGivesOneStillFrame) {
  input().InjectKey("Left", true);
  Frames(3);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8);
  input().InjectKey("Right", true);
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8) << "Right pressed while Left is held turns at once";
  EXPECT_FLOAT_EQ(facing(), 1);
  Frames(2);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8);
  input().InjectKey("Right", false);
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0) << "one frame without a direction";
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8) << "then Left again";
  EXPECT_FLOAT_EQ(facing(), -1);
  input().InjectKey("Left", false);
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0);

  // Neither key is the later one here, so the result differs from the sequence above: -8 for one
  // frame, then 0 for as long as both are held.
  input().InjectKey("D", true);
  input().InjectKey("A", true);
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), -8) << "pressed in the same frame: left for that frame";
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0) << "then neither";
}

TEST_F(PlayerUnit, JumpKeysAndTheRightMouseButton) {
  for (const char* key : {"P", "Space", "W", "Up"}) {
    SCOPED_TRACE(key);
    input().InjectKey(key, true);
    Frames(1);
    EXPECT_EQ(unit->m_CurrentJumpCount, 1);
    EXPECT_FLOAT_EQ(rig().gravityScale, 6) << "rising while held";
    input().InjectKey(key, false);
    Frames(1);
    EXPECT_FLOAT_EQ(rig().gravityScale, 12) << "release: falling scale at once";
    // The unit must be back on the ground before the next key is tried, or the count of 1 expected
    // there would not belong to that key. The ASSERT ends the whole test if it has not landed.
    Frames(40);
    ASSERT_EQ(unit->m_CurrentJumpCount, 0);
  }
  input().InjectMouseButton(1, true);
  Frames(1);
  EXPECT_EQ(unit->m_CurrentJumpCount, 1);
  input().InjectMouseButton(1, false);
  Frames(1);
  EXPECT_FLOAT_EQ(rig().gravityScale, 12);
}

// The flag cuts off only the keyboard. Right is still held when Move(1) is called, yet the speed
// of 8 appears only after that call.
TEST_F(PlayerUnit, NpcIgnoresTheKeyboard) {
  unit->isNpc = true;
  input().InjectKey("Right", true);
  input().InjectKey("Space", true);
  Frames(3);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
  unit->Move(1);
  Frames(1);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 8) << "the buttons' path still works";
}

// Inherits the whole level setup and changes only the platform option, so any difference in
// behaviour comes from that.
class AndroidUnit : public UnitFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override { o.platform = "android"; }
};

TEST_F(AndroidUnit, OnlyTheButtonsSteer) {
  input().InjectKey("Left", true);
  input().InjectKey("Up", true);
  Frames(3);
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0);
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
}

// The second turn-on at frame 300 must not restart the timer. The state is still on at frame 590
// and off at frame 610, only 310 frames after the second call.
TEST_F(PlayerUnit, SuperStateEndsTwentySecondsAfterTheFirstTurnOn) {
  platform::GameObject* glow = scene().CreateObject("Glow");
  // Replaces the template's halo with a plain object that the test can watch.
  unit->superObj = glow;
  unit->SetSuperState(true);
  EXPECT_TRUE(glow->activeSelf());
  Frames(300);
  unit->SetSuperState(true);
  Frames(290);
  EXPECT_TRUE(unit->SuperState());
  Frames(20);
  EXPECT_FALSE(unit->SuperState()) << "the first pending reset still fires";
  EXPECT_FALSE(glow->activeSelf());
  // Turning the state off by hand must also cancel the pending reset, or it could cut short a
  // later super state.
  unit->SetSuperState(true);
  unit->SetSuperState(false);
  EXPECT_FALSE(unit->IsInvoking("ResetSuperState"));
}

TEST_F(PlayerUnit, TemplateWearsItsGlassLightAndHaloOnlyWhenAskedAndANewLevelTakesThemOff) {
  // The lambdas capture nothing, so they convert to plain function pointers and one loop can check
  // all three parts.
  struct Part {
    const char* name;
    platform::GameObject* object;
    void (*show)(UnitMovement&);
  } parts[] = {
      {"diving glass", unit->divingGlass.Get(), [](UnitMovement& u) { u.ShowDivingGlass(true); }},
      {"light", unit->light2dObject.Get(), [](UnitMovement& u) { u.ShowLight2d(true); }},
      {"super halo", unit->superObj.Get(), [](UnitMovement& u) { u.SetSuperState(true); }},
  };
  // Each part must start hidden. After being shown it is checked with activeInHierarchy, which
  // also requires its parents to be active.
  for (const Part& p : parts) {
    SCOPED_TRACE(p.name);
    ASSERT_NE(p.object, nullptr) << "configured by the template";
    ASSERT_NE(p.object->GetComponent<platform::SpriteRenderer>(), nullptr) << "has art";
    EXPECT_FALSE(p.object->activeSelf());
    p.show(*unit);
    EXPECT_TRUE(p.object->activeInHierarchy());
  }
  unit->ResetForLevel();
  for (const Part& p : parts) EXPECT_FALSE(p.object->activeSelf()) << p.name;
}

TEST_F(PlayerUnit, HeldObjectSitsAtTheHandAndIsDestroyedOnRemove) {
  platform::GameObject* key = scene().CreateObject("Key");
  // The odd position and scale make the reset visible: once in the hand, the local position must
  // be zero and the scale one.
  key->SetPosition({5, 5, 0});
  key->SetLocalScale({3, 3, 1});
  unit->AddHandObject(key);
  EXPECT_EQ(key->parent(), unit->handHandle.Get());
  EXPECT_EQ(key->localPosition(), platform::Vec3(0, 0, 0));
  EXPECT_EQ(key->localScale(), platform::Vec3::One());
  platform::Ref<platform::GameObject> held(key);
  unit->RemoveHandObject();
  Frames(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(unit->handGameObject);
  // The hand is already empty here, and removing again must do no harm.
  unit->RemoveHandObject();
}

TEST_F(PlayerUnit, AnimatorFollowsTheMovement) {
  auto* body = unit->bodyRoot.Get();
  auto* ani = body->GetComponent<platform::Animator>();
  EXPECT_EQ(ani->currentState(), "idle");
  input().InjectKey("Right", true);
  Frames(2);
  EXPECT_TRUE(ani->GetBool("Moving"));
  EXPECT_EQ(ani->currentState(), "run");
  // Right stays held during the jump, so the jump and fall states must win over run. The unit is
  // rising 3 frames after the jump, falling 12 frames later, and back in idle after the last 30.
  unit->Jump();
  Frames(3);
  EXPECT_TRUE(ani->GetBool("Jumping"));
  EXPECT_GT(ani->GetFloat("SpeedY"), 0);
  EXPECT_EQ(ani->currentState(), "jump");
  Frames(12);
  EXPECT_LT(ani->GetFloat("SpeedY"), 0);
  EXPECT_EQ(ani->currentState(), "fall");
  input().InjectKey("Right", false);
  Frames(30);
  EXPECT_FALSE(ani->GetBool("Jumping"));
  EXPECT_EQ(ani->currentState(), "idle");
}

TEST_F(PlayerUnit, KillSpawnsTheEffectForTwoSeconds) {
  auto* anim = unit->bodyRoot->GetComponent<UnitAnimation>();
  // Moved off the origin so that an effect spawned at a default position would fail the check on
  // x.
  unit->gameObject()->SetPosition({3, 0, 0});
  Frames(1);
  anim->Kill();
  auto effects = scene().FindObjectsOfType<platform::ParticleSystem>();
  ASSERT_FALSE(effects.empty());
  // The particle system may sit on a child, so climb to the topmost parent. Had the effect been
  // spawned inside the unit, the climb would not end at a separate root.
  platform::GameObject* effect = effects.front()->gameObject();
  while (effect->parent()) effect = effect->parent();
  EXPECT_NE(effect, unit->gameObject()) << "spawned at the root, not inside the unit";
  EXPECT_NEAR(effect->position().x, 3, 1e-4);
  EXPECT_GT(effects.front()->particleCount(), 0);
  platform::Ref<platform::GameObject> spawned(effect);
  Frames(55);
  EXPECT_TRUE(spawned);
  Frames(10);
  EXPECT_FALSE(spawned);

  // With no prefab set, Kill must spawn nothing. The scene can only be empty here because the
  // first effect has already gone.
  anim->m_DiedParticlePrefab.Reset();
  anim->Kill();
  Frames(1);
  EXPECT_TRUE(scene().FindObjectsOfType<platform::ParticleSystem>().empty());
}

TEST_F(PlayerUnit, SoundObjectFollowsTheEffectsSwitch) {
  auto* sounds = scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
  Frames(1);
  platform::GameObject* own = unit->GetComponent<UnitAudioCtrl>()->unitAudioObj.Get();
  sounds->StopSound();
  // The switch is not expected to reach the unit's sound object at once, so each direction gets 70
  // frames.
  Frames(70);
  EXPECT_FALSE(own->activeSelf()) << "off within about two seconds";
  sounds->ResumeSound();
  Frames(70);
  EXPECT_TRUE(own->activeSelf());
}

} // namespace
