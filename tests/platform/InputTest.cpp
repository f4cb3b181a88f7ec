/*
 * Checks how injected keys, pointers and mouse buttons turn into per-frame state and into mouse
 * callbacks on colliders. A test injects events, runs a frame and then reads Input, since the down
 * and up edges last for one frame. The last test adds a camera and a box to follow a press from
 * screen pixels to the component that hears it.
 */
#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"

using platform::GameObject;
using platform::Input;
using platform::Pointer;
using platform::Vec2;

namespace {

/// Writes the pointer notifications it receives.
class Clickable : public platform::Component {
  TF_COMPONENT(Clickable)
public:
  std::vector<std::string> calls;
  void OnMouseDown() override { calls.push_back("down"); }
  void OnMouseUp() override { calls.push_back("up"); }
};

const platform::TypeInfo& Clickable::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Clickable>("Clickable", &Component::StaticType()).Build();
  return info;
}

class InputFrames : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    in = Input::Instance();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_NE(in, nullptr);
  }
  // The result points into Input's own list, so the tests look a pointer up again after a frame
  // instead of keeping the old address.
  const Pointer* Find(int id) const {
    for (const Pointer& p : Input::pointers())
      if (p.id == id) return &p;
    return nullptr;
  }
  Input* in = nullptr;
};

TEST_F(InputFrames, KeyEdgesLastOneFrameAndAQuickTapStillCounts) {
  in->InjectKey("Right", true);
  Frames(1);
  EXPECT_TRUE(Input::GetKey("Right"));
  EXPECT_TRUE(Input::GetKeyDown("Right"));
  Frames(1);
  EXPECT_TRUE(Input::GetKey("Right"));
  EXPECT_FALSE(Input::GetKeyDown("Right"));
  in->InjectKey("Right", false);
  Frames(1);
  EXPECT_FALSE(Input::GetKey("Right"));
  EXPECT_TRUE(Input::GetKeyUp("Right"));
  Frames(1);
  EXPECT_FALSE(Input::GetKeyUp("Right"));

  in->InjectKey("Space", true);
  // Both events fall before one frame. Comparing only the held state between frames would miss the
  // tap, so both edges must be reported although the key ends up released.
  in->InjectKey("Space", false);
  Frames(1);
  EXPECT_TRUE(Input::GetKeyDown("Space"));
  EXPECT_TRUE(Input::GetKeyUp("Space"));
  EXPECT_FALSE(Input::GetKey("Space"));
  EXPECT_FALSE(Input::GetKeyDown("Unknown"));
}

TEST_F(InputFrames, TwoFingersHeldAtOnceEachWithItsOwnEdges) {
  in->InjectPointer(1, {100, 50}, true);
  Frames(1);
  in->InjectPointer(2, {900, 60}, true);
  // A move updates position but leaves pressPosition where the finger went down.
  in->InjectPointerMove(1, {120, 55});
  Frames(1);
  ASSERT_EQ(Input::pointers().size(), 2u);
  const Pointer* left = Find(1);
  const Pointer* jump = Find(2);
  ASSERT_TRUE(left && jump);
  EXPECT_TRUE(left->held);
  EXPECT_FALSE(left->wentDown);
  EXPECT_EQ(left->position, (Vec2{120, 55}));
  EXPECT_EQ(left->pressPosition, (Vec2{100, 50}));
  EXPECT_TRUE(jump->wentDown);
  EXPECT_TRUE(Input::GetMouseButton(0));

  in->InjectPointer(2, {905, 60}, false);
  Frames(1);
  jump = Find(2);
  ASSERT_NE(jump, nullptr) << "a released pointer stays listed for its frame";
  EXPECT_TRUE(jump->wentUp);
  EXPECT_FALSE(jump->held);
  EXPECT_TRUE(Find(1)->held);
  // Button 0 reports the second finger's release even though the first is still held.
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The released pointer was listed for one frame so that its up edge could be read; now it must
  // be gone.
  Frames(1);
  EXPECT_EQ(Find(2), nullptr);
  EXPECT_EQ(Input::pointers().size(), 1u);

  in->InjectPointer(3, {10, 10}, true);
  in->InjectPointer(3, {10, 10}, false);
  Frames(1);
  const Pointer* tap = Find(3);
  ASSERT_NE(tap, nullptr);
  EXPECT_TRUE(tap->wentDown && tap->wentUp && !tap->held) << "a press and release inside one frame";
}

TEST_F(InputFrames, RightMouseButtonIsNotAPointer) {
  in->InjectMouseButton(1, true);
  Frames(1);
  EXPECT_TRUE(Input::GetMouseButtonDown(1));
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_TRUE(Input::pointers().empty());
}

TEST_F(InputFrames, PressOnAColliderIsReleasedOnItEvenOffIt) {
  // With a view of 20 × 10 units, 50 pixels make one unit and pixel (500, 250) is the world
  // origin. The box spans x 1 to 3 and y 0 to 2, so (550, 275), which is world (1, 0.5), hits it.
  platform::Screen::SetSize(1000, 500);
  GameObject* cam = scene().CreateObject("Main Camera");
  cam->SetPosition({0, 0, -10});
  cam->AddComponent<platform::Camera>();
  GameObject* box = scene().CreateObject("Box");
  box->SetPosition({2, 1, 0});
  box->AddComponent<platform::BoxCollider2D>()->size = {2, 2};
  auto* clicks = box->AddComponent<Clickable>();
  Frames(1);

  in->InjectPointer(1, {500, 250}, true); // world (0, 0): beside the box
  in->InjectPointer(1, {500, 250}, false);
  Frames(1);
  EXPECT_TRUE(clicks->calls.empty());

  in->InjectPointer(2, {550, 275}, true); // world (1, 0.5): on the box's left half
  Frames(1);
  EXPECT_EQ(clicks->calls, (std::vector<std::string>{"down"}));
  // This is world (9.8, -4.8), far off the box. The release must still reach the collider that
  // took the press, so that a "down" is paired with an "up".
  in->InjectPointerMove(2, {990, 10});
  Frames(1);
  in->InjectPointer(2, {990, 10}, false);
  Frames(1);
  EXPECT_EQ(clicks->calls, (std::vector<std::string>{"down", "up"}));

  // Both events are handled in one frame, and the callbacks must still come as down, then up.
  in->InjectPointer(3, {600, 250}, true);
  in->InjectPointer(3, {600, 250}, false);
  Frames(1);
  EXPECT_EQ(clicks->calls, (std::vector<std::string>{"down", "up", "down", "up"})) << "within one frame";
}

} // namespace
