/*
 * Runs tweens on a headless runtime in fixed frames of 1/30 s and compares positions, angles and
 * colours with values worked out by hand. Seconds turns a time into whole frames, so a test moves
 * the clock forward, looks at the object and moves on. Most tests set a linear ease to make the
 * halfway values exact; those that keep the default ease check only ranges between the end points.
 * The easing curves are tested separately, without a runtime.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/tween/Easing.h"
#include "platform/tween/Tweens.h"

using platform::Ease;
using platform::GameObject;
using platform::LoopType;
using platform::Tween;
using platform::Tweens;
using platform::Vec3;

namespace {

class Tweening : public RuntimeFixture {
protected:
  // The base SetUp must run first, because scene() needs the runtime it creates.
  void SetUp() override {
    RuntimeFixture::SetUp();
    o = scene().CreateObject("Mover");
  }
  /// Runs the frames of `seconds` of game time (a multiple of 1/30).
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }
  float X() const { return o->position().x; }
  GameObject* o = nullptr;
};

// With SetSpeedBased the last argument is a speed: 2 units at 4 units per second take 0.5 s, so
// 0.2 s covers 0.8 units.
TEST_F(Tweening, SpeedBasedMoveTakesDistanceOverSpeed) {
  bool done = false;
  Tween t = Tweens::MoveTo(o, {2, 0, 0}, 4).SetSpeedBased().SetEase(Ease::Linear).OnComplete([&] { done = true; });
  Seconds(0.2f);
  EXPECT_NEAR(X(), 0.8f, 1e-4f);
  EXPECT_FALSE(done);
  Seconds(0.3f);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_FALSE(t.IsActive()) << "auto-kill removes a finished tween";
}

// Each loop lasts 0.5 s, one out and one back, so the whole tween takes 1 s. The callback runs
// once at the very end, not after each loop.
TEST_F(Tweening, YoyoLoopsComeBackToTheStart) {
  int completions = 0;
  Tweens::MoveXTo(o, 3, 0.5f).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
  Seconds(0.5f);
  EXPECT_NEAR(X(), 3.0f, 1e-4f);
  Seconds(0.2f);
  EXPECT_GT(X(), 0.5f);
  EXPECT_LT(X(), 2.9f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(), 0.0f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, EndlessLoopsKeepGoingUntilKilledWithoutCallback) {
  bool done = false;
  Tween t = Tweens::RotateBy(o, {0, 0, -360}, 1).SetEase(Ease::Linear).SetLoops(-1).OnComplete([&] { done = true; });
  Seconds(2.2f);
  // In 2.2 s the object turns -792 degrees, which is -72 after two full turns and reads as 288.
  EXPECT_NEAR(o->eulerAngles().z, 288.0f, 0.05f) << "a fifth of the third clockwise turn";
  t.Complete();
  EXPECT_TRUE(t.IsPlaying()) << "completing an endless tween does nothing";
  t.Kill();
  Vec3 at = o->eulerAngles();
  Seconds(0.5f);
  EXPECT_FALSE(t.IsActive());
  EXPECT_FALSE(done);
  EXPECT_EQ(o->eulerAngles(), at);
}

TEST_F(Tweening, RestartReplaysFromTheCapturedStartWithItsDelay) {
  int completions = 0;
  Tween t = Tweens::LocalMoveTo(o, {2, 0, 0}, 0.5f).SetDelay(0.5f).SetAutoKill(false).OnComplete([&] {
    ++completions;
  });
  Seconds(0.2f);
  // Moves the object while the tween is still in its delay. The start must therefore be 1, not the
  // 0 it had when the tween was created.
  o->SetLocalPosition({1, 0, 0});
  Seconds(0.8f);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(t.IsActive()) << "auto-kill off keeps it";
  EXPECT_FALSE(t.IsPlaying());

  o->SetLocalPosition({7, 0, 0});
  t.Restart();
  EXPECT_FLOAT_EQ(X(), 1.0f) << "start captured when it first ran, after the delay";
  Seconds(0.4f);
  EXPECT_FLOAT_EQ(X(), 1.0f) << "still in the delay";
  Seconds(0.3f);
  // This is 0.2 s into the 0.5 s move. A linear ease would give only 1.4, so the check relies on a
  // default ease that starts fast.
  EXPECT_GT(X(), 1.5f);
  Seconds(0.3f);
  EXPECT_FLOAT_EQ(X(), 2.0f);
  EXPECT_EQ(completions, 2);
}

// At 4 units per second, y is 2 after 0.5 s, stays there while paused and reaches 2.8 after
// another 0.2 s. Kill(true) jumps to the end value and runs the callback.
TEST_F(Tweening, PauseToggleCompleteAndKillWithCompletion) {
  int completions = 0;
  Tween t = Tweens::MoveYTo(o, 4, 1).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
  Seconds(0.5f);
  t.Pause();
  Seconds(0.5f);
  EXPECT_NEAR(o->position().y, 2.0f, 1e-4f);
  t.TogglePause();
  EXPECT_TRUE(t.IsPlaying());
  Seconds(0.2f);
  EXPECT_NEAR(o->position().y, 2.8f, 1e-4f);
  t.Kill(true);
  EXPECT_FLOAT_EQ(o->position().y, 4.0f);
  EXPECT_EQ(completions, 1);
  t.Complete();
  EXPECT_EQ(completions, 1) << "a killed tween ignores every call";
}

TEST_F(Tweening, TweenOnDestroyedTargetEndsQuietly) {
  bool done = false;
  GameObject* child = scene().CreateObject("Child");
  child->SetParent(o);
  Tween t = Tweens::ScaleTo(child, 2.0f, 1).OnComplete([&] { done = true; });
  Seconds(0.5f);
  // Destroys the parent, which takes the tweened child with it. The tween must then drop out
  // without calling back, and o must not be used after this.
  scene().Destroy(o);
  Frames(1);
  EXPECT_FALSE(t.IsActive());
  t.Complete();
  Seconds(1);
  EXPECT_FALSE(done);
  EXPECT_EQ(Tweens::Instance()->count(), 0);
}

// The path is 3 + 1 = 4 units long and takes 2 s, so the speed is 2 units per second on both legs,
// however unequal they are.
TEST_F(Tweening, PathMovesAtConstantSpeedThroughThePoints) {
  o->SetPosition({0, 0, 0});
  Tweens::PathTo(o, {{3, 0, 0}, {3, 1, 0}}, 2).SetEase(Ease::Linear);
  Seconds(1.5f);
  EXPECT_NEAR(o->position().x, 3.0f, 1e-4f);
  EXPECT_NEAR(o->position().y, 0.0f, 1e-4f) << "3 of 4 units in 3/4 of the time";
  Seconds(0.2f);
  EXPECT_NEAR(o->position().y, 0.4f, 1e-4f);
}

// From 10 to 300 the short way is -70 degrees; half of that gives -25, which reads as 335.
TEST_F(Tweening, LocalRotationTurnsTheShortWay) {
  o->SetLocalEulerAngles({0, 0, 10});
  Tweens::LocalRotateTo(o, {0, 0, 300}, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(o->localEulerAngles().z, 335.0f, 0.05f) << "through 0, not through 180";
  Seconds(0.5f);
  EXPECT_NEAR(o->localEulerAngles().z, 300.0f, 0.05f);
}

TEST_F(Tweening, GenericColourAndAlpha) {
  platform::Color c{1, 0, 0, 1};
  Tweens::To<platform::Color>([&] { return c; }, [&](platform::Color v) { c = v; }, platform::Color{0, 0, 1, 1}, 1)
      .SetEase(Ease::Linear);
  // Both tweens write the whole colour. The first keeps alpha at 1, so alpha reads 0.5 only if the
  // fade is applied after it in the frame, and red reads 0.5 only if the fade starts from the
  // current colour.
  Tweens::FadeTo([&] { return c; }, [&](platform::Color v) { c = v; }, 0, 1).SetEase(Ease::Linear);
  Seconds(0.5f);
  EXPECT_NEAR(c.r, 0.5f, 1e-4f);
  EXPECT_NEAR(c.b, 0.5f, 1e-4f);
  EXPECT_NEAR(c.a, 0.5f, 1e-4f);
}

TEST(Easing, CurvesAtTheirKeyPoints) {
  struct Case {
    Ease ease;
    float at0, atHalf, at1;
  };
  // Back and elastic curves may leave the range 0 to 1 on the way. The in and out forms mirror
  // each other: OutBounce gives 0.76563 at the middle and InBounce 1 - 0.76563, about 0.23438.
  const Case cases[] = {
      {Ease::Linear, 0, 0.5f, 1},      {Ease::InQuad, 0, 0.25f, 1},        {Ease::OutQuad, 0, 0.75f, 1},
      {Ease::InOutQuad, 0, 0.5f, 1},   {Ease::InCubic, 0, 0.125f, 1},      {Ease::OutCubic, 0, 0.875f, 1},
      {Ease::InSine, 0, 0.29289f, 1},  {Ease::OutSine, 0, 0.70711f, 1},    {Ease::InOutSine, 0, 0.5f, 1},
      {Ease::InQuart, 0, 0.0625f, 1},  {Ease::OutQuint, 0, 0.96875f, 1},   {Ease::InExpo, 0, 0.03125f, 1},
      {Ease::OutExpo, 0, 0.96875f, 1}, {Ease::InCirc, 0, 0.13397f, 1},     {Ease::InBack, 0, -0.08770f, 1},
      {Ease::OutBack, 0, 1.08770f, 1}, {Ease::OutBounce, 0, 0.76563f, 1},  {Ease::InBounce, 0, 0.23438f, 1},
      {Ease::InOutBounce, 0, 0.5f, 1}, {Ease::OutElastic, 0, 1.01563f, 1}, {Ease::InOutElastic, 0, 0.5f, 1},
  };
  for (const Case& c : cases) {
    auto name = platform::EnumName(platform::EnumNames<Ease>::entries, static_cast<int>(c.ease));
    EXPECT_NEAR(platform::Easing::Evaluate(c.ease, 0), c.at0, 1e-4f) << name;
    EXPECT_NEAR(platform::Easing::Evaluate(c.ease, 0.5f), c.atHalf, 1e-4f) << name;
    EXPECT_NEAR(platform::Easing::Evaluate(c.ease, 1), c.at1, 1e-4f) << name;
  }
}

} // namespace
