/*
 * Checks the timed tip and the message box from showing to closing. The panels come from the
 * manager, are filled by one call and are then driven by frames, taps or a direct click handler.
 * Closing a box destroys it, so a Ref is taken beforehand and tested afterwards in place of the
 * raw pointer.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace {

using MessageDialogs = UiFixture;

// Each ShowTip starts the 2 s over. The 45 frames after the second call are 1.5 s, and 20 more
// make about 2.17 s, just past the limit.
TEST_F(MessageDialogs, TipStaysForItsTimeFromTheLastShow) {
  auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
  ASSERT_NE(tip, nullptr);
  tip->ShowTip("first", 2);
  Frames(30);
  EXPECT_TRUE(tip->IsShow());
  tip->ShowTip("second", 2);
  Frames(45);
  EXPECT_TRUE(tip->IsShow()) << "2.5 s after the first show, 1.5 s after the second";
  EXPECT_EQ(tip->content->text, "second");
  EXPECT_TRUE(tip->tweenPos->isPlaying());
  Frames(20);
  EXPECT_FALSE(tip->IsShow());
  EXPECT_TRUE(tip->gameObject()->activeSelf()) << "hidden, not destroyed";
}

TEST_F(MessageDialogs, OkOnATwoButtonBoxRunsOnlyItsCallbackAndDestroysTheBox) {
  auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
  ASSERT_NE(box, nullptr);
  int ok = 0, cancel = 0, hidden = 0;
  box->Show([&] { ++hidden; });
  box->ShowMessageTwoBtn(
      "Leave?", "Yes", "", [&] { ++ok; }, [&] { ++cancel; });
  Frames(1);
  EXPECT_EQ(box->okText->text, "Yes");
  EXPECT_EQ(box->cancelText->text, "Cancel") << "an empty caption keeps the template's";
  platform::Ref<MessageBoxUI> handle(box);
  Tap(box->okButton->targetGraphic->rectTransform());
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(cancel, 0);
  EXPECT_EQ(hidden, 0) << "closing is not hiding";
  EXPECT_FALSE(handle);
  // The name must no longer lead to the destroyed box, so asking again has to load a new one.
  auto* next = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->IsShow()) << "a fresh box from the template";
}

TEST_F(MessageDialogs, OneButtonBoxHidesCancelAndKeepsTheTemplateCaption) {
  MessageBoxUI* box = manager->GetMessageBoxUI();
  ASSERT_NE(box, nullptr);
  bool pressed = false;
  box->ShowMessageOneBtn(
      "Saved.", [&] { pressed = true; }, "");
  Frames(1);
  EXPECT_EQ(box->contentText->text, "Saved.");
  EXPECT_EQ(box->okText->text, "OK");
  EXPECT_FALSE(box->cancelButton->gameObject()->activeSelf());
  // The manager keeps no entry for such a box, so a later GetPanel cannot return it and the caller
  // holds the pointer to it.
  EXPECT_TRUE(manager->panelDic.empty()) << "GetMessageBoxUI registers nothing";
  box->OnOKBtnClick();
  EXPECT_TRUE(pressed);
}

TEST_F(MessageDialogs, CancelWithoutCallbackStillCloses) {
  MessageBoxUI* box = manager->GetMessageBoxUI();
  box->ShowMessageTwoBtn(
      "Quit?", "", "", [] {}, nullptr);
  platform::Ref<MessageBoxUI> handle(box);
  // Watches the root object separately, so that removing just the panel component would not pass.
  platform::Ref<platform::GameObject> root(box->rootRect->gameObject());
  Frames(1);
  Tap(box->cancelButton->targetGraphic->rectTransform());
  EXPECT_FALSE(handle);
  EXPECT_FALSE(root) << "nothing of the box stays behind";
}

} // namespace
