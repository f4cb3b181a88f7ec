/*
 * Checks when triggers fire, how often, and for which contacts, layers and sides. Levels are
 * loaded from data, then triggers are set off by a direct OnTrigger call, by boxes from MakePlayer
 * that physics moves into them, or by injected pointer presses. The outcome is read from
 * triggerCount, from TriggerCounter tallies in the level, from a sprite's colour and from the
 * captured log. Waits are counted in frames at 30 a second.
 */
#include <cmath>

#include "ScriptingFixture.h"
#include "core/TriggerSide.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "scripting/ConditionActive.h"
#include "scripting/TriggerCollision.h"
#include "scripting/TriggerCollisionAdv.h"
#include "scripting/TriggerCounter.h"
#include "scripting/TriggerOnMouseDown.h"

using platform::GameObject;
using platform::Log;

namespace {

class Triggers : public ScriptingFixture {
protected:
  /// A dynamic box on the Player layer without gravity, so only its velocity moves it.
  GameObject* MakePlayer(platform::Vec3 at, platform::Vec2 velocity, float gravity = 0) {
    GameObject* p = scene().CreateObject("Player");
    p->SetLayer(rt->layers().NameToLayer("Player"));
    p->SetPosition(at);
    auto* body = p->AddComponent<platform::Rigidbody2D>();
    body->gravityScale = gravity;
    // Keeps the box upright, so that a contact has a straight side to report and does not tip the
    // box over.
    body->constraints = platform::RigidbodyConstraints2D::FreezeRotation;
    body->SetVelocity(velocity);
    p->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 1};
    return p;
  }
};

TEST_F(Triggers, ConditionsCombineByTypeAndEveryConditionIsEvaluated) {
  struct Case {
    bool lamp, door;
    // NOT fires only when neither condition holds, so it is 1 just in the last row; one lit lamp
    // or open door is enough to refuse it.
    int andFires, orFires, notFires;
  } cases[] = {
      {true, true, 1, 1, 0},
      {true, false, 0, 1, 0},
      {false, true, 0, 1, 0},
      {false, false, 0, 0, 1},
  };
  GameObject* level = LoadLevel("Gates");
  Frames(1);
  auto* tally = Get<TriggerCounter>(level, "Tally");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "lamp " << c.lamp << ", door " << c.door);
    Find(level, "Lamp")->SetActive(c.lamp);
    Find(level, "Door")->SetActive(c.door);
    const char* names[] = {"And", "Or", "Not"};
    int expected[] = {c.andFires, c.orFires, c.notFires};
    for (int i = 0; i < 3; ++i) {
      auto* trigger = Get<TriggerOnMouseDown>(level, names[i]);
      // All three triggers feed the same tally and the cases follow one another, so only
      // differences from here mean anything.
      int before = tally->curCount, countBefore = trigger->triggerCount;
      trigger->OnTrigger();
      EXPECT_EQ(tally->curCount - before, expected[i]) << names[i];
      EXPECT_EQ(trigger->triggerCount - countBefore, expected[i]) << names[i] << ": a refused firing is not counted";
    }
    // OR met its first condition, yet the second was evaluated and recorded too.
    EXPECT_EQ(Get<ConditionActive>(level, "DoorOn")->isSatisfy, c.door);
  }
  auto* unconditional = Get<TriggerOnMouseDown>(level, "Unconditional");
  int before = tally->curCount;
  unconditional->OnTrigger();
  EXPECT_EQ(tally->curCount, before + 1) << "an empty list holds under NOT as well";
}

TEST_F(Triggers, DelayedOneShotFiresOnceAfterTheDelayAndOnlyForItsLayer) {
  GameObject* level = LoadLevel("DelayedSign");
  auto* sign = Get<platform::SpriteRenderer>(level, "Sign");
  auto* plate = Get<TriggerCollision>(level, "Plate");
  GameObject* rock = MakePlayer({-3, 0, 0}, {10, 0});
  // The layer is replaced before a frame runs, so the first contact already sees Box. In 15 frames
  // at 10 a second the rock covers 5 units, from x = -3 to about 2.
  rock->SetLayer(rt->layers().NameToLayer("Box"));
  Frames(15);
  EXPECT_TRUE(Log::WasWritten("collider2d Player")) << "every contact is logged before the layer test";
  EXPECT_EQ(plate->triggerCount, 0) << "the Box layer is not in triggerLayer";
  scene().Destroy(rock);

  MakePlayer({-3, 0, 0}, {10, 0});
  // The frame of contact depends on physics, so it is searched for, and the 2 s are counted from
  // it. The limit of 30 turns a missed contact into a failed assertion and not an endless loop.
  int frames = 0;
  while (plate->triggerCount == 0 && frames < 30) Frames(1), ++frames;
  ASSERT_EQ(plate->triggerCount, 1);
  // The flag and the count change when the firing is accepted, before the delay has passed; the
  // list itself runs 60 frames later.
  EXPECT_TRUE(plate->trigger);
  // Must neither count nor restart the wait, or the colour would not change on frame 60.
  plate->OnTrigger(); // a second contact during the wait
  EXPECT_EQ(plate->triggerCount, 1);
  Frames(59);
  EXPECT_EQ(sign->color, platform::Color(1, 1, 1, 1)) << "not before 2 s";
  Frames(1);
  EXPECT_EQ(sign->color, platform::Color(1, 0, 0, 1)) << "the list ran with its constant argument";
  plate->ResetTrigger();
  EXPECT_FALSE(plate->trigger);
  EXPECT_EQ(plate->triggerCount, 0);
}

TEST_F(Triggers, PendingFiringIsDroppedWhenTheObjectIsDeactivatedOrTheListCleared) {
  GameObject* level = LoadLevel("DelayedSign");
  auto* sign = Get<platform::SpriteRenderer>(level, "Sign");
  auto* plate = Get<TriggerCollision>(level, "Plate");
  // Raised so that the second firing below is not refused by the count; the test is about the
  // wait, not the limit.
  plate->triggerMaxCount = 10;
  Frames(1);

  plate->OnTrigger();
  Frames(30);
  // Half of the 2 s wait has passed. The 60 frames that follow while inactive, and 60 more after
  // reactivation, would show both a wait that ran on and one that was merely paused.
  plate->gameObject()->SetActive(false);
  Frames(60);
  plate->gameObject()->SetActive(true);
  Frames(60);
  EXPECT_EQ(sign->color, platform::Color(1, 1, 1, 1)) << "deactivation dropped the wait";

  plate->OnTrigger();
  Frames(30);
  // Clears during the wait, not before the firing, so the delayed call still comes due and finds
  // an empty list.
  plate->ClearAllEvent();
  Frames(60);
  EXPECT_EQ(sign->color, platform::Color(1, 1, 1, 1)) << "the cleared list calls nothing";
  // Runs the list at once, without a delay. It leaves triggerCount alone: the 2 below are the two
  // OnTrigger calls.
  plate->TriggerEventFinal();
  EXPECT_EQ(sign->color, platform::Color(1, 1, 1, 1));
  EXPECT_EQ(plate->triggerCount, 2) << "firings still count without a list";
}

TEST_F(Triggers, SideOfApproachFromPositionsAndNormals) {
  using D = ETriggerDirection;
  struct Pos {
    platform::Vec3 other;
    // The offset is scaled to length 1, then a = |x| * heightWidth and b = |y| * widthHeight, and
    // the larger one decides. For (3, 1) on a 2:1 box, a is 0.949 * 0.5 and b is 0.316 * 2, so the
    // side is Top although x is larger.
    float widthHeight, heightWidth;
    D side;
  } positions[] = {
      {{1, 1, 0}, 2, 0.5f, D::Top}, // 45° over a box twice as wide as high: a 0.354, b 1.414
      {{1, -1, 0}, 2, 0.5f, D::Bottom}, {{3, 1, 0}, 2, 0.5f, D::Top}, // a 0.474, b 0.632: over a wide box even at 3:1
      {{-1, 0.2f, 0}, 1, 1, D::Left},   {{1, 0.2f, 0}, 1, 1, D::Right},
      {{0, 2, 0}, 1, 1, D::Top},        {{1, 1, 0}, 1, 1, D::None}, // a equals b: undecided
      {{0, 0, 5}, 1, 1, D::None},                                   // same place in x and y
  };
  for (const Pos& p : positions) {
    SCOPED_TRACE(testing::Message() << p.other.x << ", " << p.other.y << " on " << p.widthHeight);
    // With this at the origin, the position of the other one is the offset itself.
    platform::Vec3 self{0, 0, 0};
    EXPECT_EQ(TriggerSide::FromPositions(self, p.other, p.widthHeight, p.heightWidth), p.side);
  }
  struct Normal {
    // The normal points from the other body into this one, so a body on top gives (0, -1). Only
    // exact axis directions have a side: even 0.999 gives None.
    platform::Vec2 n;
    D side;
  } normals[] = {
      {{0, -1}, D::Top},
      {{0, 1}, D::Bottom},
      {{1, 0}, D::Left},
      {{-1, 0}, D::Right},
      {{0.7071f, -0.7071f}, D::None},
      {{0, -0.999f}, D::None},
  };
  for (const Normal& n : normals) EXPECT_EQ(TriggerSide::FromNormal(n.n), n.side) << n.n.x << ", " << n.n.y;
}

TEST_F(Triggers, LandingOnTopFiresTheSideTriggerAndTouchingItsSideDoesNot) {
  GameObject* level = LoadLevel("Platform");
  auto* tally = Get<TriggerCounter>(level, "Tally");
  auto* slab = Get<TriggerCollisionAdv>(level, "Slab");
  // The two ratios are read after a frame has run. Being 4 and 0.25, they describe a slab four
  // times as wide as high.
  Frames(1);
  EXPECT_FLOAT_EQ(slab->widthHeight, 4);
  EXPECT_FLOAT_EQ(slab->heightWidth, 0.25f);

  GameObject* side = MakePlayer({-4, 0, 0}, {6, 0});
  Frames(20);
  EXPECT_TRUE(Log::WasWritten("Collision2D Player"));
  // The log says "hit from the left": the side was recognised, and the tally stays at 0 because
  // the trigger wants another one.
  EXPECT_TRUE(Log::WasWritten("++++++++++++++从左边碰撞"));
  EXPECT_EQ(tally->curCount, 0);
  // Removed with a frame to spare, so that the next contact can only come from the falling box.
  scene().Destroy(side);
  Frames(1);

  // Gravity is on for this box alone: it starts at rest above the slab and has to fall on it.
  MakePlayer({0, 3, 0}, {0, 0}, 1);
  Frames(40);
  EXPECT_TRUE(Log::WasWritten("++++++++++++++从上方碰撞"));
  EXPECT_EQ(tally->curCount, 1);
}

TEST_F(Triggers, LeavingAnAreaByItsRightSideFiresTheExitTrigger) {
  GameObject* level = LoadLevel("Platform");
  auto* exits = Get<TriggerCounter>(level, "ExitTally");
  Frames(1);
  // Starts inside the area, so the only event to come is leaving it. Moving left it never returns,
  // and it cannot disturb the second box, which goes the other way.
  MakePlayer({20, 0, 0}, {-8, 0});
  Frames(30);
  EXPECT_TRUE(Log::WasWritten("exit From Left"));
  EXPECT_EQ(exits->curCount, 0);
  MakePlayer({20, 0, 0}, {8, 0});
  Frames(30);
  EXPECT_TRUE(Log::WasWritten("exit From Right"));
  EXPECT_EQ(exits->curCount, 1);
}

TEST_F(Triggers, StartTriggerAndCounterFedByPointerPressAndRelease) {
  // Set before the camera converts world points, because the pointer positions below depend on the
  // screen size.
  platform::Screen::SetSize(1000, 500);
  GameObject* cam = scene().CreateObject("Main Camera");
  cam->SetPosition({0, 0, -10});
  auto* camera = cam->AddComponent<platform::Camera>();
  GameObject* level = LoadLevel("Counter");
  auto* tally = Get<TriggerCounter>(level, "Tally");
  auto* lock = Get<TriggerCounter>(level, "Lock");
  Frames(2);
  EXPECT_EQ(tally->curCount, 1) << "the start trigger fired once";
  EXPECT_EQ(lock->curCount, 0) << "the counter starts from 0 whatever the data said";

  platform::Input* in = platform::Input::Instance();
  platform::Vec3 button = camera->WorldToScreenPoint({3, 0, 0});
  platform::Vec3 beside = camera->WorldToScreenPoint({0, 0, 0});
  // A press and its release need a frame each to be seen as two events. The release is made off
  // the button to show that it still belongs to the object that was pressed.
  auto press = [&](platform::Vec3 at) {
    in->InjectPointer(1, at.xy(), true);
    Frames(1);
    in->InjectPointer(1, beside.xy(), false); // released off the button: still its release
    Frames(1);
  };
  press(beside);
  EXPECT_EQ(lock->curCount, 0);
  press(button);
  press(button);
  EXPECT_EQ(lock->curCount, 2);
  EXPECT_EQ(tally->curCount, 1);
  // The start trigger left the tally at 1. This press brings the lock to 3 and fires, and its
  // release fires again, giving 3; the fourth press still counts on the lock but may not fire.
  press(button);
  EXPECT_EQ(lock->curCount, 3);
  EXPECT_EQ(tally->curCount, 3) << "the third press fires, and so does the release that judges it";
  press(button);
  EXPECT_EQ(lock->curCount, 4);
  EXPECT_EQ(tally->curCount, 3) << "triggerMaxCount 2 reached";
}

} // namespace
