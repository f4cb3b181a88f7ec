#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "unit/ChainFall.h"
#include "unit/DragObjectX.h"
#include "unit/PushPlatform.h"
#include "unit/TapPlatform.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

/// The templates of the tap, drag and push puzzles, under a camera over the origin, with the
/// real player; pointers are injected in screen pixels.
class LevelMechanics : public UnitFixture {
protected:
  void SetUp() override {
    UnitFixture::SetUp();
    sounds = AddMechanics();
    GameObject* c = scene().CreateObject("Camera");
    c->SetPosition({0, 0, -10});
    cam = c->AddComponent<platform::Camera>();
    Frames(1);
  }
  GameObject* PlaceNow(const std::string& templ, Vec3 at) {
    GameObject* o = Place(templ, at);
    Frames(1);
    return o;
  }
  Vec2 Screen(Vec2 world) const {
    Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  void Tap(Vec2 world) {
    input().InjectPointer(1, Screen(world), true);
    Frames(1);
    input().InjectPointer(1, Screen(world), false);
    Frames(1);
  }
  float Alpha(GameObject* o, const char* child) const {
    return o->FindChild(child)->GetComponent<platform::SpriteRenderer>()->color.a;
  }
  SoundManager* sounds = nullptr;
  platform::Camera* cam = nullptr;
};

TEST_F(LevelMechanics, TapPlatformIsAGhostUntilTappedOnAndAGhostAgainAfterASecondTap) {
  // A ledge over a gap in the strip, under a player dropped onto it.
  AddGround("Hole", {-20, -20}, {1, 1});
  GameObject* ledge = PlaceNow("Prefabs/Mechanics/PlatformTap", {4, 2.5f});
  auto* tap = ledge->GetComponent<TapPlatform>();
  std::vector<std::string> calls;
  tap->m_OnEvent.AddListener({}, [&] { calls.push_back("on"); });
  tap->m_OffEvent.AddListener({}, [&] { calls.push_back("off"); });
  EXPECT_FLOAT_EQ(Alpha(ledge, "M"), 0.3f);
  EXPECT_FLOAT_EQ(Alpha(ledge, "Mark"), 1.0f) << "the tap mark stays clear";

  unit->gameObject()->SetPosition({4, 4, 0});
  Frames(20);
  EXPECT_LT(pos().y, 2) << "a ghost holds nothing";

  unit->gameObject()->SetPosition({4, 4, 0});
  Tap({5.6f, 2.5f}); // beside the ledge, inside the area a finger finds
  EXPECT_TRUE(tap->isOn);
  EXPECT_FLOAT_EQ(Alpha(ledge, "M"), 1.0f);
  Frames(20);
  EXPECT_NEAR(pos().y, 3, 0.05) << "stands on it";

  Tap({3, 2.5f}); // on the ledge itself, whose collider now takes the tap
  EXPECT_FALSE(tap->isOn);
  Frames(20);
  EXPECT_LT(pos().y, 2.5f) << "drops through once it is off";
  EXPECT_EQ(calls, (std::vector<std::string>{"on", "off"}));
}

TEST_F(LevelMechanics, DragUnderACameraThatFollowsMovesByTheFingersWayOnly) {
  GameObject* bridge = PlaceNow("Prefabs/Mechanics/PlatformDragX", {0, 2});
  auto* drag = bridge->GetComponent<DragObjectX>();
  drag->edgeMinX = -10;
  drag->edgeMaxX = 10;
  Vec2 press = Screen({0, 2});
  const float unit = Screen({1, 2}).x - press.x;
  input().InjectPointer(0, press, true);
  Frames(1);
  for (int i = 1; i <= 4; ++i) {
    input().InjectPointerMove(0, {press.x + 0.5f * unit * static_cast<float>(i), press.y});
    Frames(1);
    // The camera keeps the bridge in the middle of the view, as a follow camera does with a rider.
    cam->gameObject()->SetPosition({bridge->position().x, 0, -10});
  }
  Frames(3);
  EXPECT_NEAR(bridge->position().x, 2, 1e-3) << "no run-away while the finger rests";
  input().InjectPointer(0, input().mousePosition(), false);
  Frames(1);
}

TEST_F(LevelMechanics, ChainFallDropsItsTilesOneAfterAnotherFromTheEndItIsSetToStartAt) {
  struct Case {
    int direction;
    int first, last;
  };
  for (Case c : {Case{1, 0, 7}, Case{-1, 7, 0}}) {
    GameObject* row = PlaceNow("Prefabs/Traps/FallingChain", {-2, 10, 0});
    auto* chain = row->GetComponent<ChainFall>();
    chain->direction = c.direction;
    auto dynamic = [&](int i) {
      return row->FindChild("Tile" + std::to_string(i))->GetComponent<platform::Rigidbody2D>()->bodyType ==
             platform::RigidbodyType2D::Dynamic;
    };
    ASSERT_EQ(row->childCount(), 8) << "laid out at start";
    chain->Play();
    chain->Play();
    Frames(15); // first delay 0.2 + twitch 0.2, and a little
    EXPECT_TRUE(dynamic(c.first)) << "direction " << c.direction;
    EXPECT_FALSE(dynamic(c.last)) << "direction " << c.direction;
    Frames(36);
    EXPECT_TRUE(dynamic(c.last)) << "seven intervals later, direction " << c.direction;
  }
}

TEST_F(LevelMechanics, PushPlatformSlidesOnAfterAShoveAndStopsDeadAtItsTracksEnd) {
  // A block on its track in the air, in the player's way.
  GameObject* block = PlaceNow("Prefabs/Mechanics/PlatformPush", {2.6f, 0.55f, 0});
  auto* push = block->GetComponent<PushPlatform>();
  push->minX = 2.6f;
  push->maxX = 6;
  input().InjectKey("Right", true);
  Frames(14);
  input().InjectKey("Right", false);
  Frames(1);
  float shoved = block->position().x;
  EXPECT_GT(shoved, 3.0f) << "pushed";
  Frames(10);
  EXPECT_GT(block->position().x, shoved + 0.5f) << "slides on after the player stops";
  EXPECT_NEAR(block->position().y, 0.55f, 1e-3) << "moves on x only";
  Frames(60);
  EXPECT_FLOAT_EQ(block->position().x, 6) << "held at the track's end";
}

} // namespace
