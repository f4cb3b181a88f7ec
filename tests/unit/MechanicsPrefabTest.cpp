/*
 * Places trap and mechanic templates in the level and lets the fixture's player meet them through
 * injected keys, gravity or direct placement. The tests then read back the game state, the playing
 * clips, body velocities and positions. SetUp installs the sound channels that Played searches,
 * and WalkRightUntilLost drives the player until the game leaves its running state. Waits are
 * loops with an upper limit, so a mechanic that never reacts ends in a failed expectation instead
 * of a hang.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "unit/ObjectMovement.h"
#include "unit/Switch.h"
#include "unit/TriggerPipe.h"

namespace {

using platform::GameObject;
using platform::Vec3;

/// The trap and mechanic templates with the real player walking into them.
class MechanicsPrefab : public UnitFixture {
protected:
  // The base SetUp has to come first because it builds the level that AddMechanics adds to. The
  // frame at the end lets the new objects run once before a test places anything.
  void SetUp() override {
    UnitFixture::SetUp();
    sounds = AddMechanics();
    Frames(1);
  }
  // Only channels still playing count, so a clip that has already ended gives false. Ask soon
  // after the event, and pass the bare name, since "Sound/" is added here.
  bool Played(const std::string& clip) const {
    for (const auto& c : sounds->audioChannels)
      if (c->isPlaying() && c->clip.path == "Sound/" + clip) return true;
    return false;
  }
  /// Holds Right for up to `frames` frames or until the level is lost.
  bool WalkRightUntilLost(int frames) {
    input().InjectKey("Right", true);
    // The state is tested before each frame, so the walk ends on the frame that loses the level.
    // Leaving Game for a state other than Menu also ends it, but then the result is false.
    for (int i = 0; i < frames && ctrl->GameState() == EGameState::Game; ++i) Frames(1);
    // The key is let go on both ways out, so a later walk in the same test starts from a released
    // key.
    input().InjectKey("Right", false);
    return ctrl->GameState() == EGameState::Menu;
  }
  SoundManager* sounds = nullptr;
};

// One row of the table below: the template path, where to place it, and the bare clip name that
// Played expects.
struct DeadlyTrap {
  const char* templ;
  Vec3 at;
  const char* sound;
};

class DeadlyTraps : public MechanicsPrefab, public ::testing::WithParamInterface<DeadlyTrap> {};

TEST_P(DeadlyTraps, LoseWithTheirSoundWhenWalkedInto) {
  const DeadlyTrap& c = GetParam();
  // A template that cannot be placed stops the row here, since walking on without a trap would
  // only report misleading failures.
  ASSERT_NE(Place(c.templ, c.at), nullptr);
  EXPECT_TRUE(WalkRightUntilLost(60));
  EXPECT_TRUE(Played(c.sound));
  EXPECT_FALSE(unit->gameObject()->activeSelf()) << "the player is gone";
}

// Several rows share a clip, so the sound alone does not tell which trap was hit; the row index in
// the test name does.
INSTANTIATE_TEST_SUITE_P(
    Templates, DeadlyTraps,
    ::testing::Values(
        DeadlyTrap{"Prefabs/Traps/Spikes", {2, 0, 0}, "SpineHit"},
        DeadlyTrap{"Prefabs/Traps/SpikesRow", {1.5f, 0, 0}, "SpineHit"},
        DeadlyTrap{"Prefabs/Traps/BushThorny", {2, 0, 0}, "GetThing"},
        DeadlyTrap{"Prefabs/Traps/Saw", {3, 1, 0}, "SpineHit"},
        DeadlyTrap{"Prefabs/Traps/CloudBlack", {2.5f, 0.5f, 0}, "GetThing"},
        DeadlyTrap{"Prefabs/Traps/Water", {2, 0, 0}, "FallIntoWater"},
        DeadlyTrap{"Prefabs/Traps/Bomb", {2, 0.45f, 0}, "Bomb"},
        DeadlyTrap{"Prefabs/Mechanics/Sheep", {4, 0, 0}, "GetThing"}));

TEST_F(MechanicsPrefab, PoppingSpikesRiseWithTheirSoundWhenThePlayerComesNear) {
  GameObject* trap = Place("Prefabs/Traps/SpikesPopOut", {3, 0, 0});
  GameObject* spikes = trap->FindChild("Spikes");
  EXPECT_LT(spikes->position().y, -0.5) << "hidden in the floor at first";
  input().InjectKey("Right", true);
  // Stops on the first frame the clip is heard, so the x checked below is where the player was
  // when the trap went off.
  for (int i = 0; i < 30 && !Played("SpineOut"); ++i) Frames(1);
  input().InjectKey("Right", false);
  EXPECT_TRUE(Played("SpineOut"));
  EXPECT_LT(pos().x, 2.6) << "set off from the tile before them";
  // Gives the spikes five frames to come up to floor level before their height is compared with 0.
  Frames(5);
  EXPECT_NEAR(spikes->position().y, 0, 1e-3);
  // The player stopped short of the spikes at x = 3, so a second walk is needed to show that the
  // raised spikes kill.
  EXPECT_TRUE(WalkRightUntilLost(30));
  EXPECT_TRUE(Played("SpineHit"));
}

TEST_F(MechanicsPrefab, GreyCloudDropsUnderThePlayerWithItsSound) {
  GameObject* cloud = Place("Prefabs/Traps/CloudCollapseGrey", {0, 3, 0});
  unit->gameObject()->SetPosition({0, 4, 0});
  // Single physics steps rather than frames, so the body type is read right after the clip starts.
  // The player falls from y = 4 onto the cloud at y = 3.
  for (int i = 0; i < 40 && !Played("CloudTrap"); ++i) Steps(1);
  EXPECT_TRUE(Played("CloudTrap"));
  auto* body = cloud->GetComponent<platform::Rigidbody2D>();
  EXPECT_EQ(body->bodyType, platform::RigidbodyType2D::Dynamic);
  Frames(10);
  EXPECT_LT(cloud->position().y, 2.5) << "it falls";
}

TEST_F(MechanicsPrefab, SpringThrowsABoxAndThePlayerJumpingOntoIt) {
  Place("Prefabs/Mechanics/Spring", {3.6f, 0, 0});
  GameObject* box = Place("Prefabs/Traps/Box", {-6, 3, 0});
  Place("Prefabs/Mechanics/Spring", {-6, 0, 0});
  auto* boxBody = box->GetComponent<platform::Rigidbody2D>();
  float boxUp = 0;
  // The throw shows only as a short burst of upward speed, so the highest value over all steps is
  // kept rather than the last one.
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    boxUp = std::max(boxUp, boxBody->velocity().y);
  }
  EXPECT_FLOAT_EQ(boxUp, 16);
  // Both keys stay down for the whole loop, which carries the player in a running jump onto the
  // spring at x = 3.6.
  input().InjectKey("Right", true);
  input().InjectKey("Space", true);
  float playerUp = 0, peak = 0;
  for (int i = 0; i < 90; ++i) {
    Steps(1);
    playerUp = std::max(playerUp, rig().velocity().y);
    peak = std::max(peak, pos().y);
  }
  EXPECT_FLOAT_EQ(playerUp, 22);
  // The height levels are built on: a throw at 22 rises about 6 units above the spring.
  EXPECT_NEAR(peak - 0.86f, 6.0, 0.2);
}

TEST_F(MechanicsPrefab, SheepTurnsAtAWall) {
  GameObject* sheep = Place("Prefabs/Mechanics/Sheep", {5, 0, 0});
  AddGround("Wall", {8, 0}, {1, 3});
  auto* walk = sheep->GetComponent<ObjectMovement>();
  // The loop runs only while the direction is 1. A sheep that started out facing left would skip
  // it and fail the x > 7 check, as it would still be near x = 5.
  for (int i = 0; i < 90 && walk->moveDirection == 1; ++i) Frames(1);
  EXPECT_EQ(walk->moveDirection, -1);
  // The wall's near face is at x = 8, so a turn beyond x = 7 was made at the wall and not
  // somewhere on the way.
  EXPECT_GT(sheep->position().x, 7);
  EXPECT_TRUE(Played("Sheep"));
  Frames(15);
  EXPECT_LT(sheep->position().x, 7) << "walking back";
}

TEST_F(MechanicsPrefab, SwitchPipeAndPlatformReactToThePlayer) {
  GameObject* sw = Place("Prefabs/Mechanics/Switch", {1.5f, 0, 0});
  input().InjectKey("Right", true);
  // Ten frames are a third of a second, enough at running speed to pass the switch at x = 1.5.
  Frames(10);
  input().InjectKey("Right", false);
  EXPECT_EQ(sw->GetComponent<Switch>()->curState, SwitchState::On);

  GameObject* platform = Place("Prefabs/Mechanics/Platform", {-4, 3, 0});
  unit->gameObject()->SetPosition({-4, 4.5f, 0});
  Frames(20);
  EXPECT_EQ(unit->gameObject()->parent(), platform) << "riding the ledge";
  platform->SetPosition({-4, 1.5f, 0});
  // Placed after the platform has moved, so the player's height is the one given here even if it
  // is still the platform's child.
  unit->gameObject()->SetPosition({-4, 4, 0});
  Frames(1);
  input().InjectKey("Left", true);
  Frames(20);
  input().InjectKey("Left", false);
  EXPECT_EQ(unit->gameObject()->parent(), nullptr) << "let go after walking off";

  GameObject* pipe = Place("Prefabs/Mechanics/PipeStep", {-10, 0, 0});
  unit->gameObject()->SetPosition({-10, 2.5f, 0});
  // Half a second for the player to drop from y = 2.5 onto the pipe. Only the start of the
  // transfer is checked.
  Frames(15);
  EXPECT_TRUE(pipe->GetComponent<TriggerPipe>()->isTransfering);
}

} // namespace
