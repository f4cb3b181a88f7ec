/*
 * Exercises the level mechanics one at a time on objects built in code, so speeds, sizes and
 * layers are known exactly. The Mechanics fixture adds a sound manager and hands the unit to the
 * controller; smaller fixtures on top of it build pipes, walkers, chasing clouds and draggable
 * boxes. Tests set the public fields, run physics steps or frames, and compare positions,
 * velocities and clips. Thirty frames or fifty steps make one second, which is what the expected
 * distances and delays are worked out from.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UnitFixture.h"
#include "audio/SoundManager.h"
#include "core/GameCamera.h"
#include "core/Main.h"
#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "unit/AdjustPosition.h"
#include "unit/ChaseMovement.h"
#include "unit/DragObjectAdvance.h"
#include "unit/DragObjectX.h"
#include "unit/DragObjectY.h"
#include "unit/HideOnRelease.h"
#include "unit/HideOnStart.h"
#include "unit/ObjectMovement.h"
#include "unit/Pipe.h"
#include "unit/Spring.h"
#include "unit/Switch.h"
#include "unit/TestLv.h"
#include "unit/TriggerPipe.h"

namespace {

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

/// The unit fixture plus a sound manager and the unit held by the controller.
class Mechanics : public UnitFixture {
protected:
  // The controller must hold the unit before the first frame runs, and the sound manager must
  // exist before a test expects Played to find a clip.
  void SetUp() override {
    UnitFixture::SetUp();
    sounds = scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
    ctrl->curUnit = unit;
    Frames(1);
  }
  // Gives the layer's index, not a mask; callers shift 1u by it to build a LayerMask.
  int Layer(const char* name) const { return rt->layers().NameToLayer(name); }
  /// Clips playing now, as "Sound/Name".
  std::vector<std::string> Playing() const {
    std::vector<std::string> clips;
    for (const auto& c : sounds->audioChannels)
      if (c->isPlaying()) clips.push_back(c->clip.path);
    return clips;
  }
  bool Played(const std::string& clip) const {
    for (const std::string& c : Playing())
      if (c == "Sound/" + clip) return true;
    return false;
  }
  /// A spring block (1 × 0.5) standing on the ground at x, thrown side Top.
  Spring* AddSpring(float x) {
    // AddGround takes the lower left corner, so x is moved back by half the width. AddSpring(3)
    // covers x 2.5 to 3.5 and y 0 to 0.5.
    GameObject* g = AddGround("Spring", {x - 0.5f, 0}, {1, 0.5f});
    auto* s = g->AddComponent<Spring>();
    // The two speeds differ on purpose of the checks: 22 can only come from the player's throw and
    // 14 only from that of another object.
    s->playerJumpSpeed = 22;
    s->otherJumpSpeed = 14;
    s->triggerLayer = platform::LayerMask{(1u << Layer("Player")) | (1u << Layer("Box"))};
    s->triggerDirection = ETriggerDirection::Top;
    return s;
  }
  // The box is 0.8 on a side, so one placed at y = 0.4 rests on the ground. Rotation is frozen to
  // keep its faces level and upright when it hits something.
  platform::Rigidbody2D* AddBox(Vec2 at) {
    GameObject* b = scene().CreateObject("Box");
    b->SetLayer(Layer("Box"));
    b->SetPosition({at.x, at.y, 0});
    b->AddComponent<platform::BoxCollider2D>()->size = {0.8f, 0.8f};
    auto* body = b->AddComponent<platform::Rigidbody2D>();
    body->gravityScale = 2;
    body->constraints = platform::RigidbodyConstraints2D::FreezeRotation;
    return body;
  }
  SoundManager* sounds = nullptr;
};

TEST_F(Mechanics, SpringThrowsABoxLandingOnTopAndPlaysItsSound) {
  AddSpring(3);
  platform::Rigidbody2D* box = AddBox({3, 2});
  float fastestUp = 0;
  // Gravity slows the box right after the throw, so the highest upward speed of all steps is kept.
  // Its underside starts at 1.6 and has 1.1 to fall to the spring's top.
  for (int i = 0; i < 40; ++i) {
    Steps(1);
    fastestUp = std::max(fastestUp, box->velocity().y);
  }
  EXPECT_FLOAT_EQ(fastestUp, 14);
  EXPECT_TRUE(Played("Spring"));
}

TEST_F(Mechanics, SpringIgnoresABoxFromTheSide) {
  AddSpring(3);
  // The box's right face starts at 1.9 and the spring's left face is at 2.5, so at 4 units per
  // second they meet after about 0.15 s, well within the 30 steps.
  platform::Rigidbody2D* box = AddBox({1.5f, 0.4f});
  box->SetVelocity({4, 0});
  float fastestUp = 0;
  for (int i = 0; i < 30; ++i) {
    // The push is renewed before each step because the contact stops the box. The vertical speed
    // is passed through unchanged, so a throw would still show in fastestUp.
    box->SetVelocity({4, box->velocity().y});
    Steps(1);
    fastestUp = std::max(fastestUp, box->velocity().y);
  }
  EXPECT_LT(fastestUp, 1);
  EXPECT_FALSE(Played("Spring"));
}

// The player is thrown through its forced jump: the spring's speed and gravity scale 4, no sound.
// It lands airborne with its one jump used, so the throw comes while it stands on the spring.
TEST_F(Mechanics, SpringLaunchesThePlayerWithItsSpeedAndKeepsGravityScaleFour) {
  AddSpring(3.6f);
  input().InjectKey("Right", true);
  input().InjectKey("Space", true);
  bool thrown = false;
  for (int i = 0; i < 60 && !thrown; ++i) {
    Steps(1);
    // 21 lies between the player's own jump at 18 and the spring's 22, so an ordinary jump does
    // not count as a throw.
    thrown = rig().velocity().y > 21;
  }
  ASSERT_TRUE(thrown) << "a player jumping onto the spring is thrown";
  EXPECT_FLOAT_EQ(rig().gravityScale, 4);
  // A regular jump uses scales 6 and 12, so checking each of the 30 steps shows that neither takes
  // over during the flight.
  for (int i = 0; i < 30; ++i) {
    Steps(1);
    ASSERT_FLOAT_EQ(rig().gravityScale, 4) << "step " << i;
  }
  EXPECT_FALSE(Played("Spring"));
}

TEST_F(Mechanics, SpringDoesNotThrowThePlayerWhileTheGameIsPaused) {
  Spring* s = AddSpring(5);
  ctrl->ChangeGameState(EGameState::GamePause);
  // Called directly, so the result depends on the paused state alone and not on the player
  // reaching the spring.
  s->OnJump(unit->gameObject());
  Steps(1);
  EXPECT_LT(rig().velocity().y, 1);
}

/// A pipe of each kind with an entry and an exit marker; the unit stands at the origin.
class Pipes : public Mechanics {
protected:
  // The exit and centre markers are kept in the fixture for the tests to compare with; a second
  // call replaces them. The pipe gets no collider, so tests start it with DoTransfer.
  Pipe* AddPipe(PipeType type) {
    GameObject* p = scene().CreateObject("Pipe");
    exit = scene().CreateObject("Exit");
    exit->SetPosition({10, 4, 0});
    center = scene().CreateObject("Center");
    center->SetPosition({1, 0.5f, 0});
    auto* pipe = p->AddComponent<Pipe>();
    pipe->pipeType = type;
    pipe->transferTsf = exit;
    pipe->centerTsf = center;
    return pipe;
  }
  /// Runs frames until the transfer ends, at most 3 s.
  template <class P>
  void FinishTransfer(const P& pipe) {
    // Works for both Pipe and TriggerPipe, which share the isTransfering flag. Reaching the limit
    // of 90 frames leaves the flag set, and the expectation below reports it.
    for (int i = 0; i < 90 && pipe.isTransfering; ++i) Frames(1);
    EXPECT_FALSE(pipe.isTransfering);
  }
  // During a transfer the pipe alone may move the unit: input is refused, a static body ignores
  // gravity, and the disabled collider lets it pass through the pipe.
  void ExpectFrozen() {
    EXPECT_FALSE(unit->canControl);
    EXPECT_EQ(rig().bodyType, platform::RigidbodyType2D::Static);
    EXPECT_FALSE(unit->C2D()->enabled());
  }
  // The reverse of ExpectFrozen, plus a cleared speed request, so the unit does not run off with a
  // request made before the transfer.
  void ExpectReleased() {
    EXPECT_TRUE(unit->canControl);
    EXPECT_EQ(rig().bodyType, platform::RigidbodyType2D::Dynamic);
    EXPECT_TRUE(unit->C2D()->enabled());
    EXPECT_FLOAT_EQ(unit->AimSpeed(), 0) << "Move(0) at the end";
  }
  GameObject* exit = nullptr;
  GameObject* center = nullptr;
};

TEST_F(Pipes, BottomPipeSinksAtTheEntryAndComesOutBelowTheExit) {
  Pipe* pipe = AddPipe(PipeType::Bottom);
  // Gives the unit a running request first, so the zero speed found later must come from the
  // transfer.
  unit->Move(1);
  pipe->DoTransfer();
  // The second call comes while the first transfer is starting and must change nothing.
  pipe->DoTransfer();
  EXPECT_TRUE(pipe->isTransfering);
  ExpectFrozen();
  // The x of the centre marker: a Bottom pipe lines the unit up with its mouth before sinking.
  EXPECT_FLOAT_EQ(pos().x, 1);
  Frames(31);
  EXPECT_FLOAT_EQ(pos().x, 10) << "moved to the exit half-way";
  unit->Move(1);
  unit->Jump();
  EXPECT_FLOAT_EQ(unit->AimSpeed(), 0) << "requests refused during the transfer";
  FinishTransfer(*pipe);
  // Two units below the exit marker at y = 4.
  EXPECT_NEAR(pos().y, 2, 1e-3);
  ExpectReleased();
  EXPECT_EQ(unit->gameObject()->parent(), nullptr);
}

TEST_F(Pipes, SecondRequestDuringATransferRunsNoSecondTransfer) {
  Pipe* pipe = AddPipe(PipeType::Bottom);
  pipe->DoTransfer();
  // One and a half seconds in, the unit is already at the exit but the transfer is still running,
  // so this request comes in the second half.
  Frames(45);
  pipe->DoTransfer();
  FinishTransfer(*pipe);
  EXPECT_NEAR(pos().y, 2, 1e-3) << "the first transfer ended where it should";
  // x = -3 is neither the centre's 1 nor the exit's 10, so a transfer started late would show as a
  // change of x.
  unit->gameObject()->SetPosition({-3, 0, 0});
  Frames(40);
  EXPECT_FLOAT_EQ(pos().x, -3) << "no second transfer was queued";
}

TEST_F(Pipes, TopPipeRisesAndLeavesTheUnitAChildOfTheExit) {
  Pipe* pipe = AddPipe(PipeType::Top);
  pipe->DoTransfer();
  ExpectFrozen();
  EXPECT_FLOAT_EQ(pos().x, 0) << "a Top pipe does not move the unit to its centre";
  FinishTransfer(*pipe);
  ExpectReleased();
  // Unlike the Bottom pipe, which leaves the unit without a parent, this one keeps it attached to
  // the exit, 1.5 above the marker at y = 4.
  EXPECT_EQ(unit->gameObject()->parent(), exit);
  EXPECT_NEAR(pos().y, 5.5, 1e-3);
}

TEST_F(Pipes, TriggerPipeTakesThePlayerStandingWithinReachOfItsMouth) {
  struct Case {
    float offsetX;
    bool enters;
  };
  // The pipe is shifted instead of the player. An offset of 0.4 is within reach and 0.5 is not,
  // and the negative row covers the other side.
  for (Case c : {Case{0.5f, false}, Case{0.4f, true}, Case{-0.3f, true}}) {
    SCOPED_TRACE(c.offsetX);
    GameObject* p = AddGround("TriggerPipe", {-1 + c.offsetX, -1}, {2, 1});
    // This is the centre of the 2 × 1 block whose corner was given above, so its top is level with
    // the ground at y = 0.
    p->SetPosition({c.offsetX, -0.5f, 0});
    auto* pipe = p->AddComponent<TriggerPipe>();
    GameObject* out = scene().CreateObject("Out");
    out->SetPosition({-8, 6, 0});
    pipe->transferTsf = out;
    // An earlier row may have carried the player to the exit at x = -8, so it is brought back to
    // the origin before the steps run.
    unit->gameObject()->SetPosition({0, 0, 0});
    Steps(3);
    EXPECT_EQ(pipe->isTransfering, c.enters);
    if (c.enters) {
      ExpectFrozen();
      FinishTransfer(*pipe);
      ExpectReleased();
      EXPECT_EQ(unit->gameObject()->parent(), nullptr) << "detached after the transfer";
      EXPECT_NEAR(pos().x, -8, 1e-3);
    }
    // The pipe and its exit go before the next row, or the old pipe could still take the player
    // standing at the origin.
    rt->scene().Destroy(p);
    rt->scene().Destroy(out);
    Frames(1);
  }
}

TEST_F(Pipes, TriggerPipeIgnoresOtherNamesAndOnTriggerNeedsNoTest) {
  GameObject* p = AddGround("TriggerPipe", {-1, -1}, {2, 1});
  auto* pipe = p->AddComponent<TriggerPipe>();
  pipe->targetName = "Someone";
  Steps(3);
  EXPECT_FALSE(pipe->isTransfering);
  // OnTrigger starts the transfer even though the name still does not match, so the name test
  // belongs to the contact path only.
  pipe->OnTrigger();
  EXPECT_TRUE(pipe->isTransfering);
  ExpectFrozen();
}

TEST_F(Mechanics, SwitchRunsTheListOfTheOldStateThenTheCommonListAndMirrors) {
  GameObject* o = scene().CreateObject("Switch");
  auto* sprite = o->AddComponent<platform::SpriteRenderer>();
  auto* sw = o->AddComponent<Switch>();
  sw->switchSprite = sprite;
  std::vector<std::string> calls;
  // Each listener records curState at the moment it runs, which shows whether it was called before
  // or after the change. They hold calls by reference, so the switch must not change once the test
  // body has returned.
  sw->m_OnEvent.AddListener({}, [&] { calls.push_back("on while " + std::to_string(int(sw->curState))); });
  sw->m_OffEvent.AddListener({}, [&] { calls.push_back("off while " + std::to_string(int(sw->curState))); });
  sw->m_commonEvent.AddListener({}, [&] { calls.push_back("common at " + std::to_string(int(sw->curState))); });
  Frames(1);
  EXPECT_FALSE(sprite->flipX);
  sw->ChangeState();
  // Comparing the whole list checks order as well as content: the On list sees the old state 0,
  // then the common list sees the new state 1.
  EXPECT_EQ(calls, (std::vector<std::string>{"on while 0", "common at 1"}));
  EXPECT_TRUE(sprite->flipX);
  EXPECT_TRUE(Played("UIButtonClick"));
  calls.clear();
  sw->ChangeState();
  EXPECT_EQ(calls, (std::vector<std::string>{"off while 1", "common at 0"}));
  EXPECT_FALSE(sprite->flipX);
}

TEST_F(Mechanics, SwitchWithOnArtSwapsTheSpriteInsteadOfMirroring) {
  GameObject* o = scene().CreateObject("Switch");
  auto* sprite = o->AddComponent<platform::SpriteRenderer>();
  sprite->SetSprite("Art/Level/switch_off");
  auto* sw = o->AddComponent<Switch>();
  sw->switchSprite = sprite;
  // Both sprites are set before the first frame. The off sprite is given only to the renderer, so
  // the switch must remember it to be able to put it back.
  sw->onSprite.path = "Art/Level/switch_on";
  Frames(1);
  sw->ChangeState();
  EXPECT_EQ(sprite->sprite.path, "Art/Level/switch_on");
  EXPECT_FALSE(sprite->flipX);
  sw->ChangeState();
  EXPECT_EQ(sprite->sprite.path, "Art/Level/switch_off");
}

/// A walker box with its probes, standing on the ground at x.
class Walker : public Mechanics {
protected:
  // The box is 0.8 high, so y = 0.4 stands it on the ground. Both probes are needed for ground
  // detection, and the mask counts only the Ground layer as ground.
  ObjectMovement* AddWalker(float x, float y) {
    GameObject* w = scene().CreateObject("Sheep");
    w->SetLayer(Layer("Monster"));
    w->SetPosition({x, y, 0});
    auto* box = w->AddComponent<platform::BoxCollider2D>();
    box->size = {0.8f, 0.8f};
    auto* body = w->AddComponent<platform::Rigidbody2D>();
    body->constraints = platform::RigidbodyConstraints2D::FreezeRotation;
    GameObject* left = scene().CreateObject("L");
    left->SetParent(w);
    GameObject* right = scene().CreateObject("R");
    right->SetParent(w);
    auto* m = w->AddComponent<ObjectMovement>();
    m->rig2d = body;
    m->C2D = box;
    m->groundCheckLeft = left;
    m->groundCheckRight = right;
    m->groundLayer = platform::LayerMask{1u << Layer("Ground")};
    return m;
  }
};

TEST_F(Walker, MovesAtItsSpeedOnGroundAndAFifthInTheAir) {
  ObjectMovement* onGround = AddWalker(5, 0.4f);
  onGround->moveDirection = -1;
  onGround->moveSpeed = 3;
  ObjectMovement* inAir = AddWalker(-5, 6);
  inAir->moveDirection = -1;
  inAir->moveSpeed = 3;
  Steps(3);
  EXPECT_TRUE(onGround->isGrounded);
  EXPECT_FLOAT_EQ(onGround->rigVelocity.x, -3);
  EXPECT_FALSE(inAir->isGrounded);
  // A fifth of the speed 3, with the sign taken from the direction: 3 × 0.2 = 0.6 to the left.
  EXPECT_FLOAT_EQ(inAir->rigVelocity.x, -0.6f);
  EXPECT_FLOAT_EQ(inAir->rigVelocity.y, 0);
}

TEST_F(Walker, TurnsOnRequestAndStandsStillWhenItMayNotMove) {
  ObjectMovement* w = AddWalker(5, 0.4f);
  w->moveSpeed = 3;
  Steps(2);
  w->ChangeDirection();
  EXPECT_EQ(w->moveDirection, -1);
  // Turning also mirrors the object through its x scale, so the picture faces the way it walks.
  EXPECT_EQ(w->gameObject()->localScale(), (Vec3{-1, 1, 1}));
  Steps(2);
  EXPECT_FLOAT_EQ(w->rigVelocity.x, -3);
  w->SetCanMove(false);
  // The speed is cleared by hand after movement is switched off. A walker that still wrote its
  // velocity would bring back -3 in the next steps.
  w->rig2d->SetVelocity({0, 0});
  Steps(2);
  EXPECT_FLOAT_EQ(w->rig2d->velocity().x, 0) << "the body is left alone";
}

TEST_F(Walker, WithoutProbesItKeepsItsGroundFlagAndCrawls) {
  ObjectMovement* w = AddWalker(5, 0.4f);
  // One missing probe is enough to skip the ground check. The flag stays false although the box
  // stands on the ground, so the air speed 3 × 0.2 = 0.6 applies.
  w->groundCheckLeft = nullptr;
  w->moveSpeed = 3;
  Steps(3);
  EXPECT_FALSE(w->isGrounded);
  EXPECT_FLOAT_EQ(w->rigVelocity.x, 0.6f);
}

/// A chasing cloud (1.6 × 0.6) that the Ground layer stops; the unit stands at the origin.
class Chase : public Mechanics {
protected:
  ChaseMovement* AddCloud(Vec2 at) {
    GameObject* o = scene().CreateObject("Cloud");
    o->SetPosition({at.x, at.y, 0});
    auto* c = o->AddComponent<ChaseMovement>();
    // Only the Ground layer blocks the cloud, so the player does not stop it.
    c->blockLayer = platform::LayerMask{1u << Layer("Ground")};
    return c;
  }
  static Vec2 At(const ChaseMovement* c) { return {c->gameObject()->position().x, c->gameObject()->position().y}; }
};

TEST_F(Chase, DriftsAtThePlayerAtItsSpeedAndOnlyWhileTheGameRuns) {
  ChaseMovement* c = AddCloud({6, 0.5f});
  ChaseMovement* asleep = AddCloud({-6, 0.5f});
  asleep->canMove = false;
  Steps(50);
  // Fifty steps are one second. Reaching 2.5 at 6 per second squared takes 0.42 s and costs 0.52
  // units against full speed, so the cloud covers about 1.98 and ends near x = 4.02.
  EXPECT_NEAR(At(c).x, 6 - 2.5f + 0.5f * 2.5f * 2.5f / 6, 0.1f) << "speeds up at 6, then holds 2.5";
  EXPECT_FLOAT_EQ(At(asleep).x, -6);
  ctrl->ChangeGameState(EGameState::GamePause);
  Vec2 before = At(c);
  Steps(10);
  EXPECT_EQ(At(c).x, before.x);
}

TEST_F(Chase, GlidesAlongGroundAndStaysCaughtInABasinThePlayerIsBelow) {
  // A basin over the player: floor top y = 4 over x 2..8, walls to y = 5 at each end.
  AddGround("Floor", {2, 3}, {6, 1});
  AddGround("WallL", {2, 4}, {1, 1});
  AddGround("WallR", {7, 4}, {1, 1});
  ChaseMovement* caught = AddCloud({5, 6});
  // A shelf with the player below and beyond: it glides off the end and comes down.
  AddGround("Shelf", {-12, 3}, {6, 1});
  ChaseMovement* free = AddCloud({-10, 4.5f});
  Steps(150);
  Vec2 in = At(caught);
  // The floor's top at 4 plus half the cloud's height, 0.3. Between the inner wall faces at 3 and
  // 7 its centre can range from 3.8 to 6.2, and the x limits below add 0.1 on each side.
  EXPECT_NEAR(in.y, 4.3f, 0.06f) << "resting on the floor";
  EXPECT_GT(in.x, 3.7f);
  EXPECT_LT(in.x, 6.3f);
  // Moving the player far to the right draws the caught cloud to the right wall, where its centre
  // stops at 7 - 0.8 = 6.2.
  unit->gameObject()->SetPosition({12, 0, 0});
  Steps(100);
  EXPECT_NEAR(At(caught).x, 6.2f, 0.06f) << "pressed into the corner towards the player";
  EXPECT_NEAR(At(caught).y, 4.3f, 0.06f);
  EXPECT_LT(At(free).y, 2.5f) << "round the shelf and down";
}

/// A main camera over the origin and draggable boxes; pointers injected in screen pixels.
class Drag : public Mechanics {
protected:
  void SetUp() override {
    Mechanics::SetUp();
    // The camera stands back at z = -10, so objects at z = 0 are in front of it. Screen needs it
    // to turn world points into pixels.
    GameObject* c = scene().CreateObject("Camera");
    c->SetPosition({0, 0, -10});
    cam = c->AddComponent<platform::Camera>();
    Frames(1);
  }
  // The box is 1 × 1, so one placed at (2, 1) can be grabbed from x 1.5 to 2.5 and y 0.5 to 1.5.
  // The frame lets the component start before a press arrives.
  template <class T>
  T* AddDraggable(Vec2 at) {
    GameObject* o = scene().CreateObject("Drag");
    o->SetPosition({at.x, at.y, 0});
    o->AddComponent<platform::BoxCollider2D>()->size = {1, 1};
    T* d = o->AddComponent<T>();
    Frames(1);
    return d;
  }
  Vec2 Screen(Vec2 world) const {
    Vec3 s = cam->WorldToScreenPoint({world.x, world.y, 0});
    return {s.x, s.y};
  }
  /// Presses at `from`, moves to `to` over a few frames, and keeps holding.
  void Press(Vec2 from, Vec2 to) {
    input().InjectPointer(0, Screen(from), true);
    // The press gets a frame of its own at the start point, so the object is grabbed there and not
    // at a point already moved. The fourth move lands exactly on the target.
    Frames(1);
    for (int i = 1; i <= 4; ++i) {
      input().InjectPointerMove(0, Screen(from + (to - from) * (i / 4.0f)));
      Frames(1);
    }
  }
  void Release() {
    // Released where the pointer already is, so letting go does not itself move the object.
    input().InjectPointer(0, input().mousePosition(), false);
    Frames(1);
  }
  platform::Camera* cam = nullptr;
};

TEST_F(Drag, AdvanceFollowsTheFingerKeepingTheGrabPointUntilReleased) {
  auto* d = AddDraggable<DragObjectAdvance>({2, 1});
  Press({2.3f, 1.2f}, {4.3f, 3.2f});
  Vec3 p = d->gameObject()->position();
  // The grab is 0.3 right of and 0.2 above the centre. The finger ends at (4.3, 3.2), so keeping
  // that distance puts the centre at (4, 3).
  EXPECT_NEAR(p.x, 4, 1e-3);
  EXPECT_NEAR(p.y, 3, 1e-3);
  Release();
  input().InjectPointerMove(0, Screen({-3, -3}));
  Frames(2);
  EXPECT_NEAR(d->gameObject()->position().x, 4, 1e-3) << "no drag after the release";
}

TEST_F(Drag, AdvanceStaysPutOnceClosed) {
  auto* d = AddDraggable<DragObjectAdvance>({2, 1});
  d->Close();
  Press({2, 1}, {5, 3});
  EXPECT_EQ(d->gameObject()->position(), (Vec3{2, 1, 0}));
}

TEST_F(Drag, PressBesideTheObjectStartsNoDrag) {
  auto* d = AddDraggable<DragObjectAdvance>({2, 1});
  // The press is 1.5 units to the right of the box's edge at x = 2.5, so the later moves have
  // nothing to drag.
  Press({4, 1}, {6, 3});
  EXPECT_EQ(d->gameObject()->position(), (Vec3{2, 1, 0}));
}

TEST_F(Drag, XAndYDragsMoveOnTheirAxisAndStopAtTheEdges) {
  auto* x = AddDraggable<DragObjectX>({0, 2});
  x->edgeMinX = -1;
  x->edgeMaxX = 3;
  Press({0, 2}, {6, 4});
  EXPECT_FLOAT_EQ(x->gameObject()->position().x, 3);
  EXPECT_FLOAT_EQ(x->gameObject()->position().y, 2) << "y never changes";
  input().InjectPointerMove(0, Screen({-5, 4}));
  Frames(1);
  EXPECT_FLOAT_EQ(x->gameObject()->position().x, -1);
  // Pointer 0 is still held by the first drag and must be let go before the next press uses it.
  Release();

  auto* y = AddDraggable<DragObjectY>({-4, 0});
  y->edgeBottomY = -2;
  y->edgeTopY = 1.5f;
  Press({-4, 0}, {-2, 1});
  // The finger moved to (-2, 1), but only its y is followed, so x stays at -4.
  EXPECT_FLOAT_EQ(y->gameObject()->position().x, -4);
  EXPECT_NEAR(y->gameObject()->position().y, 1, 1e-3);
  input().InjectPointerMove(0, Screen({-2, 4}));
  Frames(1);
  EXPECT_FLOAT_EQ(y->gameObject()->position().y, 1.5f);
  input().InjectPointerMove(0, Screen({-2, -4}));
  Frames(1);
  EXPECT_FLOAT_EQ(y->gameObject()->position().y, -2);
}

TEST_F(Drag, AdjustPositionSnapsToEachBorderHalfASecondAfterStart) {
  auto* gc = scene().CreateObject("GameCamera")->AddComponent<GameCamera>();
  gc->curCamera = cam;
  Frames(1);
  struct Case {
    EAdjustPosition side;
    Vec3 expected;
  };
  // The borders are read from the camera instead of written as numbers, so the expected places
  // follow the size of its view.
  float left = gc->BorderLeftX(), right = gc->BorderRightX();
  float top = gc->BorderTopY(), bottom = gc->BorderBottomY();
  ASSERT_LT(left, right);
  ASSERT_LT(bottom, top);
  const Vec3 offset{0.5f, -0.25f, 0};
  // The side's own axis takes the border plus the offset; the other axis keeps its old place plus
  // the offset. For TOP that is x = 3 + 0.5 = 3.5 and y = top - 0.25.
  for (Case c :
       {Case{EAdjustPosition::TOP, {3.5f, top - 0.25f, 0}}, Case{EAdjustPosition::BOTTOM, {3.5f, bottom - 0.25f, 0}},
        Case{EAdjustPosition::LEFT, {left + 0.5f, 1.75f, 0}}, Case{EAdjustPosition::RIGHT, {right + 0.5f, 1.75f, 0}}}) {
    SCOPED_TRACE(static_cast<int>(c.side));
    GameObject* o = scene().CreateObject("Trap");
    o->SetPosition({3, 2, 0});
    auto* a = o->AddComponent<AdjustPosition>();
    a->ePosition = c.side;
    a->offset = offset;
    // Thirteen frames are 0.43 s and the three below make 0.53 s, so the two checks fall on either
    // side of the half second.
    Frames(13);
    EXPECT_EQ(o->position(), (Vec3{3, 2, 0})) << "not before half a second";
    Frames(3);
    Vec3 p = o->position();
    EXPECT_NEAR(p.x, c.expected.x, 1e-3);
    EXPECT_NEAR(p.y, c.expected.y, 1e-3);
  }
}

TEST_F(Mechanics, HideOnStartHidesAndHideOnReleaseKeepsOnlyDebugAids) {
  auto* main = scene().CreateObject("Main")->AddComponent<Main>();
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug);
    // Set before the frame in which the new objects start, because HideOnRelease decides by this
    // flag. HideOnStart hides its object with either value.
    main->isDebug = debug;
    GameObject* hidden = scene().CreateObject("Hidden");
    hidden->AddComponent<HideOnStart>();
    GameObject* aid = scene().CreateObject("DebugAid");
    aid->AddComponent<HideOnRelease>();
    Frames(1);
    EXPECT_FALSE(hidden->activeSelf());
    EXPECT_EQ(aid->activeSelf(), debug);
  }
}

TEST_F(Mechanics, TestLvLogsItsNumbersAtStartAndItsLineOnRequest) {
  // Capture begins before the object exists, so the four numbers logged at its start are included.
  platform::Log::StartCapture();
  auto* t = scene().CreateObject("Test")->AddComponent<TestLv>();
  Frames(1);
  t->TestDebug();
  // An expectation rather than an assertion, so a mismatch does not skip StopCapture below.
  EXPECT_EQ(platform::Log::Captured(), (std::vector<std::string>{"0", "1", "1", "2", "trigger event"}));
  platform::Log::StopCapture();
}

} // namespace
