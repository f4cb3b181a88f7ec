/*
 * Checks how single acts and the serial and parallel lists start, end and report their end. The
 * lists are handed the addresses of acts on the stack, and those acts are declared before the
 * list, so they are destroyed after it. Time moves only through Frames, at 30 frames a second,
 * while Manual leaves let a test choose the moment and order in which children finish.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/RuntimeFixture.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/ActParallel.h"
#include "ui/ActSerial.h"
#include "ui/UIActColor.h"
#include "ui/UIActPosition.h"
#include "ui/UIActScale.h"

namespace {

class Acts : public RuntimeFixture {
protected:
  platform::RectTransform* Rect(const std::string& name) {
    platform::GameObject* o = scene().CreateObject(name);
    o->AddComponent<platform::Image>();
    return o->AddComponent<platform::RectTransform>();
  }
};

/// A leaf that ends only when told to.
class Manual : public Act {
public:
  // Lets a test tell a start that really happened from one that is still delayed or was cancelled.
  int plays = 0;
  void Play() override {
    Act::Play();
    ++plays;
  }
};

// Each child takes 0.2 s, or 6 frames. After 10 frames the slide is over and the scale is on its
// way from 1 to 2; after 22 frames the 18 that all three need have passed.
TEST_F(Acts, SerialRunsChildrenOneAfterAnotherAndFinishesOnce) {
  platform::RectTransform* rect = Rect("Panel");
  UIActPosition slide(rect, {0, 0, 0}, {100, 0, 0}, 0.2f);
  UIActScale grow(rect, 1, 2, 0.2f);
  UIActColor fade(rect, {1, 1, 1, 1}, {1, 1, 1, 0}, 0.2f);
  ActSerial serial;
  serial.AddChildAct({&slide, &grow, &fade});
  serial.AddChildAct(&grow); // already held: once
  EXPECT_EQ(serial.children().size(), 3u);
  int finishes = 0;
  // Adds 1 only when the act passed in is the serial itself, so a child handed over in its place
  // would leave the count at 0.
  serial.SetFinishCallBack([&](Act* a) { finishes += a == &serial; });
  serial.BeginPlay();
  Frames(3); // 0.1 s: only the slide runs
  EXPECT_GT(rect->gameObject()->localPosition().x, 10);
  EXPECT_FLOAT_EQ(rect->gameObject()->localScale().x, 1);
  Frames(7);
  EXPECT_TRUE(slide.isFinished());
  EXPECT_GT(rect->gameObject()->localScale().x, 1.1f);
  EXPECT_FALSE(fade.isFinished());
  Frames(12);
  EXPECT_EQ(finishes, 1);
  EXPECT_NEAR(rect->gameObject()->GetComponent<platform::Image>()->color.a, 0, 1e-4);
  EXPECT_FALSE(serial.isPlaying());
  serial.Finish(); // a second report changes nothing
  EXPECT_EQ(finishes, 1);
}

TEST_F(Acts, ParallelEndsAfterItsLastChildCountingADoubleReportOnce) {
  Manual a, b;
  ActParallel parallel;
  parallel.AddChildAct({&a, &b});
  int finishes = 0;
  parallel.SetFinishCallBack([&](Act*) { ++finishes; });
  parallel.Play();
  EXPECT_EQ(a.plays, 1);
  EXPECT_EQ(b.plays, 1);
  b.Finish();
  // The list has to know which children have reported, not just how many reports came: two from b
  // would otherwise match its two children and end it while a still runs.
  parallel.OnChildActFinishCallBack(&b); // the same child again
  EXPECT_EQ(finishes, 0);
  a.Finish();
  EXPECT_EQ(finishes, 1);
}

TEST_F(Acts, StoppedParallelRunsNoCallbackAndItsChildrenStayDoneUntilReleased) {
  Manual a, b;
  ActParallel parallel;
  parallel.AddChildAct({&a, &b});
  int finishes = 0;
  parallel.SetFinishCallBack([&](Act*) { ++finishes; });
  parallel.Play();
  a.Finish();
  parallel.Stop();
  EXPECT_EQ(finishes, 0);
  // Stop counts b as done as well, though only a had finished. The count goes back to 0 in
  // Release, not in Stop.
  EXPECT_EQ(parallel.finishedCount(), 2);
  EXPECT_FALSE(parallel.isPlaying());
  parallel.Release();
  EXPECT_EQ(parallel.finishedCount(), 0);
  EXPECT_TRUE(parallel.children().empty());
}

TEST_F(Acts, ChildrenCannotChangeWhileAListPlays) {
  platform::Log::StartCapture();
  Manual a, b;
  ActSerial serial;
  serial.AddChildAct(&a);
  serial.Play();
  serial.AddChildAct(&b);
  serial.RemoveChildAct(&a);
  serial.AddChildAct(std::vector<Act*>{&b});
  serial.RemoveChildAct(std::vector<Act*>{&a});
  serial.AddChildAct(nullptr);
  ActParallel parallel;
  parallel.Play();
  parallel.Play();
  const std::vector<std::string> expected = {
      "行为正在播放中，不能新增子节点",
      "行为正在播放，不能移除子节点",
      "行为正在播放中，不能新增子节点列表",
      "行为正在播放中，不能移除子节点列表",
      "行为节点为空",
      "该行为没有子行为节点",
      "行为正在播放中"};
  const std::vector<std::string> lines = platform::Log::Captured();
  for (const std::string& line : expected)
    EXPECT_NE(
        std::find_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(line) != std::string::npos; }),
        lines.end())
        << line;
  // Still just a: b was refused both alone and in a vector, and so was each removal of a.
  EXPECT_EQ(serial.children().size(), 1u);
}

TEST_F(Acts, ADelayedActionStartsOnlyOnceItsDelayHasPassedAndStopCancelsIt) {
  Manual a;
  a.SetDely(0.5f);
  a.BeginPlay();
  // The delay of 0.5 s is 15 frames, so 12 fall short of it and 4 more pass it.
  Frames(12); // 0.4 s
  EXPECT_EQ(a.plays, 0);
  EXPECT_TRUE(a.isWaiting());
  Frames(4);
  EXPECT_EQ(a.plays, 1);

  Manual b;
  b.SetDely(0.2f);
  b.BeginPlay();
  b.Stop();
  Frames(10);
  EXPECT_EQ(b.plays, 0);
}

TEST_F(Acts, FinishRunsItsCallbackOncePerPlay) {
  Manual a;
  int finishes = 0;
  a.SetFinishCallBack([&](Act*) { ++finishes; });
  a.Play();
  a.Finish();
  a.Finish();
  // The second Finish has no play left to end; the next Play makes one more report possible.
  EXPECT_EQ(finishes, 1);
  a.Play();
  a.Finish();
  EXPECT_EQ(finishes, 2);
}

} // namespace
