/*
 * Runs motion and prop events in a headless runtime and compares positions, angles, scales,
 * velocities and counters with values worked out by hand. MotionEvents tests mostly load the
 * "Motion" level and let its components start by themselves or fire a named TriggerCounter;
 * PropEvents tests first call Stage(), which builds a camera, a running game and a unit before it
 * loads "Props". Time passes only through Frames and Seconds, at 30 frames a second, so a check's
 * place in the sequence is its moment on the timeline. Adding or removing a frame moves every
 * later check of that test.
 */
#include <cmath>

#include "ScriptingFixture.h"
#include "core/EAdjustPosition.h"
#include "core/EGameState.h"
#include "core/GameCamera.h"
#include "core/Main.h"
#include "platform/camera/FollowCamera.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/tilemap/Tilemap.h"
#include "scripting/EventAddForce.h"
#include "scripting/EventAddHandGameobject.h"
#include "scripting/EventAdjustPos.h"
#include "scripting/EventChangeBoundCollider.h"
#include "scripting/EventMoveAdd.h"
#include "scripting/EventMoveTo.h"
#include "scripting/EventRotation.h"
#include "scripting/EventSetMapColor.h"
#include "scripting/EventTweenPosition.h"
#include "scripting/TriggerCounter.h"
#include "unit/UnitMovement.h"

using platform::GameObject;
using platform::Vec3;

namespace {

/// `degrees` brought into (-180, 180].
float Turn(float degrees) {
  // fmod keeps the sign of its first argument, so d lies in (-360, 360) and one correction by 360
  // is enough: 540 gives 180, -190 gives 170.
  float d = std::fmod(degrees, 360.0f);
  if (d > 180) d -= 360;
  // The <= sends -180 to 180, so a half turn has one form only.
  if (d <= -180) d += 360;
  return d;
}

class MotionEvents : public ScriptingFixture {
protected:
  void Fire(GameObject* level, const char* trigger) { Get<TriggerCounter>(level, trigger)->OnTrigger(); }
};

// Offset, duration and end value belong together: 2 units at speed 4 are 0.5 s, or 15 frames, so
// frame 14 must still be short of the end and frame 15 on it. The counter goes up once per
// finished move.
TEST_F(MotionEvents, MoveAddCoversTheOffsetAtItsSpeedAndAnotherMoveRunsBesideIt) {
  GameObject* level = LoadLevel("Motion");
  Frames(1);
  GameObject* drift = Find(level, "Drift");
  auto* tally = Get<TriggerCounter>(level, "Tally");
  Fire(level, "DriftLeft");
  Frames(14);
  // The bound is tight on purpose: a quadratic ease-out would already be at 1 + 2 * (1/15)^2 =
  // 1.009 on frame 14 and fail here.
  EXPECT_GT(drift->position().x, 1.01f) << "2 units at speed 4 take half a second";
  Frames(1);
  EXPECT_NEAR(drift->position().x, 1, 1e-4f);
  EXPECT_EQ(tally->curCount, 1);
  Frames(30);
  EXPECT_EQ(drift->position(), Vec3(1, 1, 0)) << "and it stays there";
  EXPECT_EQ(tally->curCount, 1);

  // The second firing comes 8 frames into the first move. The first ends 7 frames later (8 + 7 =
  // 15) and the second 8 frames after that (7 + 8 = 15), which gives the two separate steps of the
  // counter.
  Fire(level, "DriftLeft");
  Frames(8);
  float halfWay = drift->position().x;
  Fire(level, "DriftLeft");
  Frames(7);
  EXPECT_EQ(tally->curCount, 2) << "the first move was not stopped";
  EXPECT_TRUE(drift->GetComponent<EventMoveAdd>()->m_tweener.IsPlaying()) << "the handle is the newer move's";
  Frames(8);
  EXPECT_EQ(tally->curCount, 3);
  EXPECT_NEAR(drift->position().x, halfWay - 2, 1e-4f) << "the second move went 2 from where it began";
}

// The component is built by hand here, so the fields set below are its whole configuration and no
// level data is involved.
TEST_F(MotionEvents, MoveToTakesTheDistanceOverTheSpeed) {
  GameObject* door = scene().CreateObject("Door");
  auto* move = door->AddComponent<EventMoveTo>();
  move->targetObject = platform::Ref<GameObject>(door);
  move->pos1 = {6, 0, 0};
  move->speed = 3;
  move->MoveToPos1();
  Seconds(1.5f);
  // 6 units at 3 per second: 2 s, eased out, so three quarters of the time cover 15/16 of the way.
  EXPECT_NEAR(door->localPosition().x, 6 * 15.0f / 16, 0.05f);
  // Together with the 1.5 s before, this runs slightly past the 2 s end, so the exact comparison
  // meets a finished move and not its last step.
  Seconds(0.55f);
  EXPECT_EQ(door->localPosition(), Vec3(6, 0, 0));
}

TEST_F(MotionEvents, ShuttleRunsOneCycleThenFinishesOrLoopsForEver) {
  GameObject* level = LoadLevel("Motion");
  GameObject* once = Find(level, "ShuttleOnce/Car");
  GameObject* looping = Find(level, "ShuttleLoop/Car");
  // Both: start after 0.5 s, forward 1 s, wait 0.5 s, back 1 s; the looping one waits 0.5 s and goes
  // again. Samples at whole frames (30 a second), on the way or where a car waits.
  struct Sample {
    // Counted from loading, in frames: start at 15, forward until 45, wait until 60, back until
    // 90. The looping car then waits until 105, goes forward until 135, waits until 150, is back
    // at 180 and waits again. So 30 and 75 are the middles of moves, and 142 and 187 tell the two
    // cars' behaviour apart.
    int frame;
    // Local x, between 0 and 4. A leg of 4 units in 30 frames moves about 0.133 a frame, which is
    // where the tolerance of 0.14 comes from.
    float onceX, loopX;
  } samples[] = {
      {12, 0, 0}, {30, 2, 2}, {52, 4, 4}, {75, 2, 2}, {97, 0, 0}, {142, 0, 4}, {187, 0, 0},
  };
  int now = 0;
  for (const Sample& s : samples) {
    // Frame numbers in the table are absolute, so only the difference is run; the samples must
    // stay in ascending order.
    Frames(s.frame - now);
    now = s.frame;
    SCOPED_TRACE(s.frame);
    // Within one frame of motion: a move started by a delayed call steps in that same frame.
    EXPECT_NEAR(once->localPosition().x, s.onceX, 0.14f);
    EXPECT_NEAR(looping->localPosition().x, s.loopX, 0.14f);
    EXPECT_FLOAT_EQ(looping->position().y, -5) << "a local move under the carrier";
  }
  EXPECT_EQ(Get<TriggerCounter>(level, "ShuttleOnce")->curCount, 1);
  // By frame 187 the looping shuttle has completed a full cycle, so 0 shows that the end of a
  // cycle is not reported as a finish while it loops.
  EXPECT_EQ(Get<TriggerCounter>(level, "ShuttleLoop")->curCount, 0);
}

TEST_F(MotionEvents, ShuttleStoppedDuringAWaitStaysStoppedUntilPlayed) {
  GameObject* level = LoadLevel("Motion");
  GameObject* car = Find(level, "ShuttleLoop/Car");
  auto* shuttle = Get<EventTweenPosition>(level, "ShuttleLoop");
  Frames(52); // waiting at the far end, its way back due in a quarter second
  ASSERT_NEAR(car->localPosition().x, 4, 1e-4f);
  shuttle->Stop();
  // Long enough to expose a wait that survived Stop: the way back was due 8 frames after it, and
  // the car would have left x = 4.
  Frames(60);
  EXPECT_NEAR(car->localPosition().x, 4, 1e-4f) << "the wait was dropped with the moves";
  shuttle->Play();
  Frames(15);
  EXPECT_NEAR(car->localPosition().x, 4, 1e-4f) << "forward again: already at endPos";
  // Play skips the start delay. The forward leg takes its 30 frames although the car does not
  // move, the wait takes 15, and the way back begins at frame 45; frame 60 is its middle, x = 2.
  Frames(45);
  EXPECT_NEAR(car->localPosition().x, 2, 0.14f) << "then the loop goes on from there";
}

TEST_F(MotionEvents, PReplaysAShuttlesMoveInADebugBuildOnly) {
  Main* main = scene().CreateObject("Main")->AddComponent<Main>();
  // One Main serves both passes and only its flag changes, so the difference in the car's motion
  // comes from isDebug.
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    main->isDebug = debug;
    GameObject* level = LoadLevel("Motion");
    GameObject* car = Find(level, "ShuttleLoop/Car");
    Frames(52); // waiting at the far end
    ASSERT_NEAR(car->localPosition().x, 4, 1e-4f);
    rt->GetService<platform::Input>()->InjectKey("P", true);
    // Two frames keep the check inside the wait, which lasts until frame 60. A car that ignores P
    // is therefore still at 4, while a replayed move is only about 0.27 from its start.
    Frames(2);
    // The key goes up before the next pass, so that pass injects a new press and not a key already
    // held.
    rt->GetService<platform::Input>()->InjectKey("P", false);
    if (debug) EXPECT_LT(car->localPosition().x, 3.5f) << "the move started again from its start";
    else EXPECT_NEAR(car->localPosition().x, 4, 1e-4f) << "P is a jump key to a player";
    // Each pass needs its own level, because the 52 frames are counted from a fresh start.
    scene().Destroy(level);
    Frames(1);
  }
}

TEST_F(MotionEvents, SpinTurnsDirTimesPerDurationAndPausesOnStop) {
  GameObject* level = LoadLevel("Motion");
  struct Case {
    const char* name;
    int dir;
  } cases[] = {{"Spin1", 1}, {"Spin2", 2}, {"SpinBack", -1}};
  // 20 frames of a 60-frame duration turn each object by -120 degrees times dir: -120, -240 and
  // 120. Adding 120 * dir must then give 0 once Turn has removed whole turns. Positive dir means
  // falling z.
  Frames(20); // a third of dur
  for (const Case& c : cases)
    EXPECT_NEAR(Turn(Find(level, c.name)->eulerAngles().z + 120.0f * static_cast<float>(c.dir)), 0, 0.01f) << c.name;
  Frames(40);
  for (const Case& c : cases)
    EXPECT_NEAR(Turn(Find(level, c.name)->eulerAngles().z), 0, 0.01f) << c.name << ": whole turns";

  auto* spin = Get<EventRotation>(level, "Spin2");
  spin->Stop();
  float z = spin->gameObject()->eulerAngles().z;
  // At dir 2 the object turns 12 degrees a frame, so a spin that had not stopped would be 180
  // degrees off after these frames.
  Frames(15);
  EXPECT_FLOAT_EQ(spin->gameObject()->eulerAngles().z, z);
  spin->ReStart();
  // 5 frames at 12 degrees are the 60 expected below, measured from the angle at which it stopped.
  Frames(5);
  EXPECT_NEAR(Turn(spin->gameObject()->eulerAngles().z - z), -60, 0.01f);
}

TEST_F(MotionEvents, GliderFollowsTheMarkersTakenAtStartAndYoyos) {
  GameObject* level = LoadLevel("Motion");
  GameObject* glider = Find(level, "Glider");
  Frames(1);
  // Moves a marker after the glider has started. The path must keep the old point, so the samples
  // below pass through x = 2 and never head for 9.
  Find(level, "Way2")->SetPosition({9, 9, 0});
  // 4 units in 2 s from the first frame, then back along the same points, then out again.
  struct Sample {
    int frame;
    Vec3 where;
  } samples[] = {{15, {1, 0, 0}}, {45, {2, 1, 0}}, {75, {2, 1, 0}}, {105, {1, 0, 0}}, {135, {1, 0, 0}}};
  // One frame has already run, and the table counts from loading.
  int now = 1;
  // At 2 units a second, frame 15 is 1 unit along the path and frame 45 is 3 units. The end is
  // reached at 60, so 75 is again at 3 units and 105 at 1; the start is reached at 120, so 135 is
  // at 1 once more.
  for (const Sample& s : samples) {
    Frames(s.frame - now);
    now = s.frame;
    SCOPED_TRACE(s.frame);
    EXPECT_NEAR(Vec3::Distance(glider->position(), s.where), 0, 1e-3f);
  }
}

TEST_F(MotionEvents, BadgePulsesItsTargetBetweenItsScaleAndOnePointOhTwo) {
  GameObject* level = LoadLevel("Motion");
  GameObject* glow = Find(level, "Badge/Glow");
  // Half a second is inside the first rise, which takes 1 s, so the scale must be strictly between
  // the two limits.
  Seconds(0.5f);
  EXPECT_GT(glow->localScale().x, 1.0f);
  EXPECT_LT(glow->localScale().x, 1.02f);
  struct Sample {
    float at, scale;
  } samples[] = {{1, 1.02f}, {2, 1}, {3, 1.02f}, {4, 1}};
  float now = 0.5f;
  for (const Sample& s : samples) {
    Seconds(s.at - now);
    now = s.at;
    SCOPED_TRACE(s.at);
    EXPECT_NEAR(glow->localScale().x, s.scale, 1e-4f);
    // Comparing with a vector built from x alone proves that the three axes pulse together.
    EXPECT_EQ(glow->localScale(), Vec3(1, 1, 1) * glow->localScale().x);
  }
  EXPECT_EQ(Find(level, "Badge")->localScale(), Vec3::One()) << "only the target pulses";
}

TEST_F(MotionEvents, AddRotationTurnsTheTargetByTheAngleTheShortWay) {
  GameObject* level = LoadLevel("Motion");
  GameObject* wheel = Find(level, "Wheel");
  Frames(1);
  struct Case {
    const char* trigger;
    // The second case starts at 120, where the first one ends, so the order of the cases matters.
    float from, to;
    // The end angle cannot show the direction: from 120, both +200 and -160 arrive at 320. The
    // sign is therefore tested on the way, after 7 of the 15 frames, where the turn from the start
    // times sense must be clearly positive.
    float sense; // of the way taken
  } cases[] = {{"TurnQuarter", 30, 120, 1}, {"TurnFar", 120, 320, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.trigger);
    ASSERT_NEAR(Turn(wheel->eulerAngles().z - c.from), 0, 0.01f);
    Fire(level, c.trigger);
    Frames(7);
    EXPECT_GT(Turn(wheel->eulerAngles().z - c.from) * c.sense, 10);
    Frames(8);
    EXPECT_NEAR(Turn(wheel->eulerAngles().z - c.to), 0, 0.01f);
  }
}

class PropEvents : public ScriptingFixture {
protected:
  /// A camera fitted by the game camera, a running game and the player unit, then the level.
  GameObject* Stage() {
    GameObject* c = scene().CreateObject("Camera");
    c->SetPosition({0, 0, -10});
    auto* gc = c->AddComponent<GameCamera>();
    gc->curCamera = c->AddComponent<platform::Camera>();
    // MakeGame runs a frame so that the controller has started and is in Menu; only then can the
    // state be changed below.
    game = MakeGame();
    GameObject* p = scene().CreateObject("Unit");
    p->SetLayer(rt->layers().NameToLayer("Player"));
    // Without gravity the unit stays where it was made, however many frames a test runs.
    p->AddComponent<platform::Rigidbody2D>()->gravityScale = 0;
    p->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 1};
    unit = p->AddComponent<UnitMovement>();
    GameObject* hand = scene().CreateObject("Hand");
    hand->SetParent(p, false);
    unit->handHandle = hand;
    game->curUnit = unit;
    game->ChangeGameState(EGameState::Game);
    // Loaded last, so that the level's components start with the camera, the unit and the Game
    // state in place.
    return LoadLevel("Props");
  }
  // Both pointers are set by Stage and stay null in a test that does not call it; the scene owns
  // the objects.
  GameCtrl* game = nullptr;
  UnitMovement* unit = nullptr;
};

TEST_F(PropEvents, AdjustPosSnapsToEachBorderPlusOffset) {
  GameObject* level = Stage();
  GameObject* trap = Find(level, "Trap");
  auto* adjust = trap->GetComponent<EventAdjustPos>();
  GameCamera* cam = GameCamera::Instance();
  Seconds(0.4f);
  EXPECT_EQ(trap->position(), Vec3(3, 2, 0)) << "not before half a second";
  Seconds(0.2f);
  // The offset is (-1, 0.5) and works on both axes: the chosen side replaces one coordinate with
  // the border, and the other keeps its value plus its offset, here 2 + 0.5.
  EXPECT_NEAR(trap->position().x, cam->BorderRightX() - 1, 1e-4f);
  EXPECT_NEAR(trap->position().y, 2.5f, 1e-4f);

  struct Case {
    EAdjustPosition side;
    Vec3 expected;
  } cases[] = {
      {EAdjustPosition::TOP, {2, cam->BorderTopY() + 0.5f, 0}},
      {EAdjustPosition::BOTTOM, {2, cam->BorderBottomY() + 0.5f, 0}},
      {EAdjustPosition::LEFT, {cam->BorderLeftX() - 1, 2.5f, 0}},
      {static_cast<EAdjustPosition>(7), {3, 2, 0}},
  };
  // Guards the table: with borders that coincide, opposite sides would expect the same place and a
  // mix-up would pass.
  ASSERT_LT(cam->BorderLeftX(), cam->BorderRightX());
  ASSERT_LT(cam->BorderBottomY(), cam->BorderTopY());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.side));
    // Each snap also shifts the free axis by its offset, so without this reset the cases would add
    // up. It also gives the unknown value 7 a place to leave unchanged.
    trap->SetPosition({3, 2, 0});
    adjust->ePosition = c.side;
    adjust->SetPosition();
    EXPECT_NEAR(Vec3::Distance(trap->position(), c.expected), 0, 1e-4f);
  }
}

TEST_F(PropEvents, FollowerSitsOnTheWorldPositionOfItsTargetEveryFrame) {
  GameObject* level = Stage();
  GameObject* shadow = Find(level, "Holder/Shadow");
  Frames(1);
  EXPECT_EQ(shadow->position(), Vec3(1, 3, 0));
  // The shadow keeps 2 above its leader in world space: (4, -1) gives (4, 1), whatever its
  // holder's own position is.
  Find(level, "Leader")->SetPosition({4, -1, 0});
  Frames(1);
  EXPECT_EQ(shadow->position(), Vec3(4, 1, 0));
}

TEST_F(PropEvents, AddForcePushesOnceAsAForce) {
  GameObject* level = Stage();
  auto* body = Get<platform::Rigidbody2D>(level, "Puck");
  Frames(1);
  Get<EventAddForce>(level, "Puck")->AddForce();
  Frames(1);
  // 10 on a mass of 2 for one physics step of 0.02 s; an impulse would give 5.
  EXPECT_NEAR(body->velocity().x, 0.1f, 1e-4f);
  // A third of a second holds about 16 physics steps, and a force that stayed on would add 0.1 in
  // each.
  Frames(10);
  EXPECT_NEAR(body->velocity().x, 0.1f, 1e-4f) << "applied once";
}

TEST_F(PropEvents, MapColorTintsTheTileMap) {
  GameObject* level = Stage();
  Get<EventSetMapColor>(level, "Dusk")->SetTileMapColor();
  EXPECT_EQ(Get<platform::Tilemap>(level, "Ground")->color,
            platform::Color(0x40 / 255.0f, 0x60 / 255.0f, 0x80 / 255.0f, 0x80 / 255.0f));
}

TEST_F(PropEvents, ChangeBoundColliderConfinesTheFollowingCamera) {
  GameObject* level = Stage();
  GameObject* view = scene().CreateObject("View");
  auto* follow = view->AddComponent<platform::FollowCamera>();
  GameObject* target = scene().CreateObject("Target");
  target->SetPosition({50, 0, 0});
  follow->follow = target;
  // The event is called without arguments; the check of boundingShape shows that it changes the
  // camera registered here.
  game->followConfiner = follow;
  Frames(1);
  EXPECT_NEAR(view->position().x, 50, 1e-3f) << "unconfined at first";
  Get<EventChangeBoundCollider>(level, "EnterRoom")->ChangeBoundCollider();
  EXPECT_EQ(follow->boundingShape.Get(), Get<platform::BoxCollider2D>(level, "Room"));
  Frames(1);
  // The width comes from the camera made in Stage, since View has no camera of its own. The target
  // at 50 lies beyond the room's right edge at 20, so the centre stops half a width before it.
  float halfWidth = platform::Camera::main()->viewWidth() / 2;
  EXPECT_NEAR(view->position().x, 20 - halfWidth, 1e-3f) << "the view's right edge on the room's";
}

TEST_F(PropEvents, HandObjectIsHeldThenDestroyed) {
  GameObject* level = Stage();
  GameObject* key = Find(level, "Key");
  auto* giver = Get<EventAddHandGameobject>(level, "Giver");
  giver->AddGameObject();
  EXPECT_EQ(key->parent(), unit->handHandle.Get());
  EXPECT_EQ(key->localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(key->localScale(), Vec3::One());
  EXPECT_EQ(unit->handGameObject.Get(), key);
  // The reference turns false once the object is destroyed, so it can be tested where the plain
  // pointer key could no longer be used.
  platform::Ref<GameObject> held(key);
  giver->RemoveGameObject();
  Frames(1);
  EXPECT_FALSE(held);
  EXPECT_FALSE(unit->handGameObject);
}

} // namespace
