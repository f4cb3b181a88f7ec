/*
 * Checks that a following camera keeps its whole view inside a box or a polygon's area, damped or
 * not. The fixture sets up a screen, a camera, a target and the follower; tests move the target,
 * run frames and read the camera's position. ExpectInside holds the rule for both kinds of area:
 * the view's edges stay within the limits, or the view is centred where it does not fit.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/camera/FollowCamera.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using platform::Camera;
using platform::FollowCamera;
using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

/// A 20 × 10 view (size 5 on a 2:1 screen) following a target.
class Following : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    platform::Screen::SetSize(1000, 500);
    GameObject* cam = scene().CreateObject("Main Camera");
    cam->SetPosition({0, 0, -10});
    camera = cam->AddComponent<Camera>();
    target = scene().CreateObject("Player");
    follow = scene().CreateObject("Follow")->AddComponent<FollowCamera>();
    follow->follow = target;
  }
  Vec3 View() const { return camera->gameObject()->position(); }
  /// The view lies inside [min, max] on each axis, or is centred where the area is smaller.
  void ExpectInside(Vec2 min, Vec2 max, const std::string& what) const {
    Vec3 c = View();
    // With half = 10, limits 0 and 8 are narrower than the view, so the centre must be 4. Limits 0
    // and 40 allow centres from 10 to 30. An area exactly as wide as the view counts as centred,
    // which is the same place.
    auto axis = [&](float centre, float half, float low, float high, const char* name) {
      if (high - low <= 2 * half) {
        EXPECT_NEAR(centre, (low + high) / 2, 1e-4f) << what << " " << name << " centred";
        return;
      }
      EXPECT_GE(centre - half, low - 1e-4f) << what << " " << name;
      EXPECT_LE(centre + half, high + 1e-4f) << what << " " << name;
    };
    axis(c.x, 10, min.x, max.x, "x");
    axis(c.y, 5, min.y, max.y, "y");
  }
  Camera* camera = nullptr;
  GameObject* target = nullptr;
  FollowCamera* follow = nullptr;
};

TEST_F(Following, ViewNeverLeavesTheBox) {
  struct Case {
    Vec2 min, max, at, expect;
  };
  // In a 40 × 20 box the centre may range over x 10 to 30 and y 5 to 15, so a target at (-5, 3)
  // gives (10, 5). The axes are independent: in the 8 × 30 box x is centred at 4 while y is
  // clamped from 2 up to 5.
  const Case cases[] = {
      {{0, 0}, {40, 20}, {20, 10}, {20, 10}},     // free inside
      {{0, 0}, {40, 20}, {-5, 3}, {10, 5}},       // past the lower-left corner
      {{0, 0}, {40, 20}, {100, 100}, {30, 15}},   // far past the upper-right corner
      {{0, 0}, {40, 20}, {12, 18}, {12, 15}},     // one axis clamped
      {{0, 0}, {8, 30}, {50, 2}, {4, 5}},         // narrower than the view: centred on x
      {{-3, -1}, {30, 6}, {20, -50}, {20, 2.5f}}, // lower than the view: centred on y
      {{0, 0}, {20, 10}, {-7, 40}, {10, 5}},      // exactly the view's size
  };
  for (const Case& c : cases) {
    std::string what = "target (" + std::to_string(c.at.x) + ", " + std::to_string(c.at.y) + ")";
    follow->SetBoundingBox(c.min, c.max);
    target->SetPosition({c.at.x, c.at.y, 0});
    Frames(1);
    EXPECT_NEAR(View().x, c.expect.x, 1e-4f) << what;
    EXPECT_NEAR(View().y, c.expect.y, 1e-4f) << what;
    EXPECT_FLOAT_EQ(View().z, -10) << "the camera keeps its depth";
    ExpectInside(c.min, c.max, what);
  }
}

TEST_F(Following, ShapeChangedWhileRunningAndDampedMovesStayInside) {
  GameObject* area = scene().CreateObject("Bounds");
  area->SetPosition({100, 0, 0});
  auto* shape = area->AddComponent<platform::PolygonCollider2D>();
  shape->isTrigger = true;
  // The points are local to the object at x = 100, so the area spans x 100 to 160 and the view's
  // centre may range from 110 to 150.
  shape->points = {{0, 0}, {60, 0}, {60, 30}, {0, 30}};
  follow->SetBoundingBox({0, 0}, {40, 20});
  target->SetPosition({35, 10, 0});
  Frames(1);
  // The view stands at x = 30, clamped by the old box and far outside the new area, so even the
  // first damped frame has to land inside.
  follow->SetBoundingShape(shape);
  follow->damping = 0.3f;
  target->SetPosition({130, 15, 0});
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    ExpectInside({100, 0}, {160, 30}, "frame " + std::to_string(i));
  }
  EXPECT_NEAR(View().x, 130, 0.05f) << "damping closes the gap";

  target->SetPosition({140, 15, 0});
  // The offset equals the target's jump from 130 to 140. Without this call damping would leave the
  // view well short after a single frame.
  follow->OnTargetObjectWarped(target, {10, 0, 0});
  Frames(1);
  EXPECT_NEAR(View().x, 140, 0.05f) << "a warp carries the view along";
  target->SetPosition({110, 15, 0});
  // No frame runs before the check, so Snap must place the view itself. 110 is also the lowest
  // centre the area allows.
  follow->Snap();
  EXPECT_NEAR(View().x, 110, 1e-4f);
}

TEST_F(Following, DisabledLeavesTheCameraAlone) {
  follow->SetEnabled(false);
  target->SetPosition({50, 50, 0});
  Frames(2);
  EXPECT_EQ(View(), (Vec3{0, 0, -10}));
}

} // namespace
