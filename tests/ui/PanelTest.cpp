/*
 * Checks the life of a panel and the manager's table of panels by name. Show and Hide switch the
 * root object and run a stored callback, whereas closing destroys the panel without it. GetPanel
 * loads a template on first use and returns the same panel afterwards; adding, removing and hiding
 * work on that table.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Screen.h"
#include "ui/BasePanelUI.h"
#include "ui/MessageBoxUI.h"
#include "ui/MessageTipUI.h"

namespace {

class Panels : public UiFixture {
protected:
  /// A scene panel with a root and a close button, initialised.
  BasePanelUI* MakePanel() {
    // Builds Panel > Root > Close. The panel component sits on the outer object and shows or hides
    // only Root, so it stays active while hidden.
    platform::GameObject* o = scene().CreateObject("Panel");
    o->AddComponent<platform::RectTransform>();
    auto* panel = o->AddComponent<BasePanelUI>();
    platform::GameObject* root = scene().CreateObject("Root");
    root->SetParent(o);
    panel->rootRect = platform::Ref<platform::RectTransform>(root->AddComponent<platform::RectTransform>());
    platform::GameObject* close = scene().CreateObject("Close");
    close->SetParent(root);
    panel->closeBtn = platform::Ref<platform::Button>(close->AddComponent<platform::Button>());
    // The references have to be set before this frame, in which the panel starts and can connect
    // its close button.
    Frames(1);
    return panel;
  }
};

// The first callback runs on Hide and again on the close button, since Show() without an argument
// leaves it stored. Show(second) replaces it, so first stays at 2, and Show(nullptr) removes it,
// so second stays at 1.
TEST_F(Panels, HideCallbackStaysUntilAShowWithACallbackReplacesIt) {
  BasePanelUI* panel = MakePanel();
  int first = 0, second = 0;
  panel->Show([&] { ++first; });
  EXPECT_TRUE(panel->IsShow());
  panel->Hide();
  EXPECT_FALSE(panel->IsShow());
  panel->Show();
  panel->closeBtn->onClick.Invoke();
  EXPECT_EQ(first, 2) << "Show() keeps the callback; the close button hides";
  panel->Show([&] { ++second; });
  panel->Hide();
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 1);
  panel->Show(nullptr);
  panel->Hide();
  EXPECT_EQ(second, 1) << "an empty callback clears the stored one";
}

TEST_F(Panels, CloseDestroysWithoutTheHideCallbackAndShowIgnoresParents) {
  BasePanelUI* panel = MakePanel();
  int hides = 0;
  panel->Show([&] { ++hides; });
  canvasObject->SetActive(false);
  panel->gameObject()->SetParent(canvasObject);
  EXPECT_TRUE(panel->IsShow()) << "the root's own flag counts, not its parents'";
  platform::Ref<BasePanelUI> handle(panel);
  panel->OnClose();
  // The handle is checked a frame later, which leaves the scene time to carry out the destruction.
  Frames(1);
  EXPECT_EQ(hides, 0);
  EXPECT_FALSE(handle);
}

TEST_F(Panels, GetPanelLoadsEachNameOnceAndPlacesItUnderTheCanvas) {
  auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
  ASSERT_NE(tip, nullptr);
  // Moves the tip away so that the next get can be seen to put it back at the origin.
  tip->CurRectTransform()->anchoredPosition = {40, 40};
  EXPECT_EQ(manager->GetPanel<MessageTipUI>("MessageTipUI"), tip);
  EXPECT_EQ(scene().FindObjectsOfType<MessageTipUI>(true).size(), 1u);
  EXPECT_EQ(tip->gameObject()->parent(), canvasObject);
  EXPECT_EQ(tip->CurRectTransform()->anchoredPosition, (platform::Vec2{0, 0})) << "re-placed on every get";
  EXPECT_FALSE(tip->IsShow()) << "the root keeps its template state";
  EXPECT_TRUE(tip->gameObject()->activeSelf());
}

// The panel is loaded and registered before its type is compared, so a wrong type returns null yet
// leaves one entry. The right type then finds that same panel and loads no second copy.
TEST_F(Panels, GetPanelOfAnotherTypeGivesNothingButKeepsThePanel) {
  EXPECT_EQ(manager->GetPanel<MessageBoxUI>("MessageTipUI"), nullptr);
  EXPECT_EQ(manager->panelDic.size(), 1u);
  EXPECT_NE(manager->GetPanel<MessageTipUI>("MessageTipUI"), nullptr);
  EXPECT_EQ(scene().FindObjectsOfType<MessageTipUI>(true).size(), 1u);
}

TEST_F(Panels, MissingTemplateIsNamedInTheLog) {
  platform::Log::StartCapture();
  EXPECT_EQ(manager->GetPanel<BasePanelUI>("NoSuchPanel"), nullptr);
  bool named = false;
  for (const auto& line : platform::Log::Captured()) named |= line.find("UI/Panel/NoSuchPanel") != std::string::npos;
  platform::Log::StopCapture();
  EXPECT_TRUE(named);
  // A failed load leaves no empty entry behind.
  EXPECT_TRUE(manager->panelDic.empty());
}

TEST_F(Panels, AddAndRemoveDestroyTheReplacedPanel) {
  auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
  platform::Ref<MessageTipUI> old(tip);
  auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
  // Puts the box under a second name. The tip that held the name is destroyed, and the box's entry
  // under its own name is untouched.
  manager->AddPanel("MessageTipUI", box);
  Frames(1);
  EXPECT_FALSE(old);
  manager->RemovePanel("MessageTipUI");
  Frames(1);
  EXPECT_TRUE(manager->panelDic.contains("MessageBoxUI")) << "only the name given is removed";
  EXPECT_FALSE(manager->panelDic.contains("MessageTipUI"));
}

TEST_F(Panels, HideAllButOneRunsTheHideCallbacks) {
  auto* tip = manager->GetPanel<MessageTipUI>("MessageTipUI");
  auto* box = manager->GetPanel<MessageBoxUI>("MessageBoxUI");
  int tipHides = 0, boxHides = 0;
  tip->Show([&] { ++tipHides; });
  box->Show([&] { ++boxHides; });
  manager->HideAllPanelWithout("MessageBoxUI");
  EXPECT_EQ(tipHides, 1);
  EXPECT_EQ(boxHides, 0);
  EXPECT_TRUE(box->IsShow());
}

TEST_F(Panels, ReferenceResolutionFollowsTheOrientation) {
  struct Case {
    int w, h;
    platform::Vec2 reference;
  };
  // Portrait swaps the two reference sides. A square screen counts as landscape, so 1080 x 1080
  // gets 1334 x 750.
  for (Case c : {Case{1334, 750, {1334, 750}}, Case{750, 1334, {750, 1334}}, Case{1080, 1080, {1334, 750}}}) {
    platform::Screen::SetSize(c.w, c.h);
    // Called by hand because the reference is chosen in Start, and the screen changes after the
    // manager exists.
    manager->Start();
    EXPECT_EQ(manager->canvasScaler->referenceResolution, c.reference) << c.w << " x " << c.h;
  }
  // The size is static and would otherwise carry over into later tests.
  platform::Screen::SetSize(1334, 750);
}

TEST_F(Panels, MissingIconIsLoggedAndGivesNothing) {
  platform::Log::StartCapture();
  EXPECT_FALSE(manager->GetGameIcon("icon_nobody").has_value());
  EXPECT_TRUE(platform::Log::WasWritten("获取ICON 失败，icon名字 ： icon_nobody"));
  platform::Log::StopCapture();
}

} // namespace
