/*
 * Checks how the unit turns move and jump requests into speed, jump count and gravity scale, then
 * measures the distances that levels depend on. The tests use the shared fixture directly and
 * either call Move, Jump and Failed or inject keys. Physics advances in steps of a fiftieth of a
 * second, so most results are read on an exact step. Several tests are one continuous run in which
 * a later part relies on the unit having landed or on values the earlier part left behind.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "UnitFixture.h"
#include "audio/SoundManager.h"
#include "platform/time/Time.h"

namespace {

using Movement = UnitFixture;

TEST_F(Movement, MoveRequestsByStateAndControl) {
  struct Case {
    const char* what;
    EGameState state;
    bool canControl;
    float speedR;
    float aim;
    float facing;
  };
  // The rows share one unit and their order matters: "left" turns it to -1 and the rows after it
  // expect that facing to stay. Full speed is 8, so 0.5 gives 4 and 3 is clamped to 1 and gives 8.
  const Case cases[] = {
      {"half speed", EGameState::Game, true, 0.5f, 4, 1},
      {"clamped", EGameState::Game, true, 3, 8, 1},
      {"left", EGameState::Game, true, -1, -8, -1},
      {"stop keeps the facing", EGameState::Game, true, 0, 0, -1},
      {"stop in the menu", EGameState::Menu, true, 0, 0, -1},
      {"move while paused stops", EGameState::GamePause, true, 1, 0, -1},
      {"no control", EGameState::Game, false, 1, 0, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A nonzero request beforehand makes the rows expecting 0 prove that the call cleared it.
    unit->m_AimSpeed = 5;
    ctrl->ChangeGameState(c.state);
    unit->canControl = c.canControl;
    unit->Move(c.speedR);
    EXPECT_FLOAT_EQ(unit->AimSpeed(), c.aim);
    EXPECT_FLOAT_EQ(facing(), c.facing);
    Steps(1);
    EXPECT_FLOAT_EQ(rig().velocity().x, c.aim) << "the step applies the request";
  }
}

TEST_F(Movement, JumpCountAllowsAirJumpsAndNoneAfterWalkingOffALedge) {
  unit->Jump();
  EXPECT_FLOAT_EQ(rig().velocity().y, 18);
  // Two steps are 0.04 s. The unit has barely left the ground, and the refused second jump shows
  // that the count of 1 still stands.
  Steps(2);
  unit->Jump();
  EXPECT_EQ(unit->m_CurrentJumpCount, 1) << "within 0.1 s of take-off the count is not reset";
  Steps(120);
  ASSERT_TRUE(unit->IsGrounded());

  unit->m_JumpCount = 2;
  unit->Jump();
  // Ten steps are 0.2 s, past the 0.1 s window and clearly in the air, so the next press is a real
  // air jump.
  Steps(10);
  ASSERT_FALSE(unit->IsGrounded());
  unit->Jump();
  EXPECT_EQ(unit->m_CurrentJumpCount, 2);
  EXPECT_FLOAT_EQ(rig().velocity().y, 18) << "the air jump";
  Steps(5);
  // Remembered because a refused jump must leave the velocity alone as well as the count.
  float vy = rig().velocity().y;
  unit->Jump();
  EXPECT_EQ(unit->m_CurrentJumpCount, 2) << "a third press before landing is refused";
  EXPECT_FLOAT_EQ(rig().velocity().y, vy);
  Steps(120);
  EXPECT_TRUE(unit->IsGrounded());
  EXPECT_EQ(unit->m_CurrentJumpCount, 0) << "landing resets the count";

  // Walk right off the end of a ledge 2 units up, steered like the play screen's button.
  unit->isNpc = true;
  AddGround("Ledge", {-1, 2}, {2, 1});
  unit->gameObject()->SetPosition({0, 3.05f, 0});
  Steps(30);
  ASSERT_TRUE(unit->IsGrounded());
  unit->Move(1);
  // Stops at the first step without ground, so the jump is asked for right after leaving the ledge
  // at x = 1.
  for (int i = 0; i < 60 && unit->IsGrounded(); ++i) Steps(1);
  ASSERT_FALSE(unit->IsGrounded());
  unit->Jump();
  // Two jumps are allowed and none has been used, yet the request is refused: the first jump has
  // to start on the ground.
  EXPECT_EQ(unit->m_CurrentJumpCount, 0);
  EXPECT_LT(rig().velocity().y, 0);
  for (int i = 0; i < 120 && !unit->IsGrounded(); ++i) Steps(1);
  ASSERT_TRUE(unit->IsGrounded());
  Steps(1);
  unit->Jump();
  EXPECT_EQ(unit->m_CurrentJumpCount, 1) << "after landing the jump is back";
}

TEST_F(Movement, SpringJumpKeepsItsGravityUntilTheNextRegularJump) {
  unit->Jump(25);
  EXPECT_FLOAT_EQ(rig().velocity().y, 25);
  float highest = 0;
  // The unit still counts as grounded at the start, so the loop ends only once it has also been
  // above 1, which means it has landed from the throw.
  for (int i = 0; i < 200 && !(unit->IsGrounded() && highest > 1); ++i) {
    Steps(1);
    highest = std::max(highest, pos().y);
    ASSERT_FLOAT_EQ(rig().gravityScale, 4) << "step " << i;
  }
  EXPECT_TRUE(unit->IsGrounded());
  Steps(10);
  EXPECT_FLOAT_EQ(rig().gravityScale, 4) << "still after landing";
  unit->Jump();
  EXPECT_FLOAT_EQ(rig().gravityScale, 6);
  for (int i = 0; i < 60 && rig().velocity().y > 0; ++i) Steps(1);
  // One more step after the rise has ended, so the movement code can see the downward speed and
  // switch the scale from 6 to 12.
  Steps(1);
  EXPECT_FLOAT_EQ(rig().gravityScale, 12) << "past the top of a regular jump";
}

TEST_F(Movement, RestingUnitIsNotWokenByTheStep) {
  Steps(60);
  EXPECT_FALSE(rig().IsAwake()) << "a body at rest falls asleep";
  // Writing a velocity would wake the sleeping body, so staying asleep through 30 requests for 0
  // shows that an equal value is skipped.
  for (int i = 0; i < 30; ++i) {
    unit->Move(0);
    Steps(1);
  }
  EXPECT_FALSE(rig().IsAwake()) << "an unchanged velocity is not written";
  unit->Move(1);
  Steps(1);
  EXPECT_TRUE(rig().IsAwake());
  EXPECT_FLOAT_EQ(rig().velocity().x, 8);
}

TEST_F(Movement, FailedPlaysOneOfFiveSoundsThenItsEvent) {
  auto* sounds = scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
  Frames(1);
  int failed = 0;
  unit->m_OnFailed.AddListener({}, [&] { ++failed; });
  for (int i = 0; i < 12; ++i) {
    unit->Failed();
    const platform::AudioSource* played = nullptr;
    for (const auto& c : sounds->audioChannels)
      if (c->isPlaying()) played = c.Get();
    ASSERT_NE(played, nullptr);
    const std::string& clip = played->clip.path;
    // The length leaves room for exactly one character after the name, so the checks on the last
    // character cover the whole number.
    ASSERT_EQ(clip.size(), std::string("Sound/Failed0").size()) << clip;
    EXPECT_EQ(clip.substr(0, 12), "Sound/Failed");
    EXPECT_GE(clip.back(), '0');
    EXPECT_LE(clip.back(), '4');
    // Every channel is silenced before the next round, so the clip found there was started by that
    // round's call.
    for (const auto& c : sounds->audioChannels) c->Stop();
  }
  EXPECT_EQ(failed, 12);
}

// The numbers levels are built on, measured on the real movement.
TEST_F(Movement, RunSpeedJumpHeightJumpLengthAndTapHop) {
  input().InjectKey("Right", true);
  // Ten frames bring the unit up to a steady run before the second of measuring begins.
  Frames(10);
  float x0 = pos().x;
  Frames(30);
  float run = pos().x - x0;
  EXPECT_NEAR(run, 8, 0.05) << "units in one second holding Right";

  // A full jump from a run, key held, sampled every physics step.
  float y0 = pos().y, takeOff = pos().x, peak = y0;
  input().InjectKey("Space", true);
  Steps(1);
  // Goes on while the unit rises or is above its starting height, so it ends on landing. The step
  // before the loop gives it upward speed; without that the loop would end at once.
  for (int i = 0; i < 200 && (rig().velocity().y > 0 || pos().y > y0 + 0.01f); ++i) {
    Steps(1);
    peak = std::max(peak, pos().y);
  }
  // Read on landing, before the keys are released. At 8 units per second a length of 4.3 is a
  // little over half a second in the air.
  float length = pos().x - takeOff;
  input().InjectKey("Space", false);
  input().InjectKey("Right", false);
  Steps(20);
  EXPECT_NEAR(peak - y0, 2.57, 0.05);
  // docs/levels.md's gap rule (3 tiles easy, 4 hard, 5 needs a spring) rests on this length.
  EXPECT_NEAR(length, 4.3, 0.15) << "a full jump from a run, on flat ground";

  // A tap: pressed and released before the same frame.
  float y1 = pos().y, hop = y1;
  input().InjectKey("Space", true);
  // Released before any step has run, so the jump must come from the remembered press, while the
  // key already reads as up.
  input().InjectKey("Space", false);
  Steps(1);
  EXPECT_FLOAT_EQ(rig().gravityScale, 12) << "falling scale in the frame of the tap";
  for (int i = 0; i < 60; ++i) {
    Steps(1);
    hop = std::max(hop, pos().y);
  }
  // With scale 12 instead of 6 from the start, gravity is doubled and the hop reaches a little
  // under half of the full jump's 2.57.
  EXPECT_NEAR(hop - y1, 1.2, 0.05);

  std::printf("[measure] run %.3f units/s, peak %.3f, length %.3f, tap hop %.3f\n", run, peak - y0, length, hop - y1);
  // The measured values also go into the test report as properties, so they can be read there
  // without searching the printed output.
  RecordProperty("run", std::to_string(run));
  RecordProperty("peak", std::to_string(peak - y0));
  RecordProperty("length", std::to_string(length));
  RecordProperty("hop", std::to_string(hop - y1));
}

} // namespace
