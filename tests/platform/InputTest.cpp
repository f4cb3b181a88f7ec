#include <gtest/gtest.h>

#include "RuntimeFixture.h"
#include "platform/input/Input.h"

using platform::Input;
using platform::Pointer;
using platform::Vec2;

namespace {

class InputFrames : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    in = Input::Instance();
    ASSERT_NE(in, nullptr);
  }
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
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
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

} // namespace
