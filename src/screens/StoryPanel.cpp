/*
 * Pages through a three-part story and then hands over to the chapter screen. curPage holds the
 * position, the arrow handlers move it, and ShowPage turns a page number into what is visible.
 * Show also marks the story as seen, which StartPanel reads to decide where Play leads.
 */
#include "screens/StoryPanel.h"

#include "core/GameCtrl.h"
#include "core/UConst.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/settings/Settings.h"
#include "screens/ChapterPanel.h"

namespace {
// A reference that is not set is passed over, so a panel may lack a page or an arrow.
void SetVisible(const platform::Ref<platform::GameObject>& o, bool on) {
  if (o) o->SetActive(on);
}
void SetVisible(const platform::Ref<platform::Button>& b, bool on) {
  if (b) b->gameObject()->SetActive(on);
}
} // namespace

const platform::TypeInfo& StoryPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<StoryPanel>("StoryPanel", &BasePanelUI::StaticType())
          .Field<&StoryPanel::pageObject1>("pageObject1")
          .Field<&StoryPanel::pageObject2>("pageObject2")
          .Field<&StoryPanel::pageObject3>("pageObject3")
          .Field<&StoryPanel::leftButton>("leftButton")
          .Field<&StoryPanel::rightButton>("rightButton")
          .Field<&StoryPanel::skipButton>("skipButton")
          .Op<&StoryPanel::ShowPage>("ShowPage")
          .Build();
  return info;
}

void StoryPanel::Init() { BasePanelUI::Init(); }

void StoryPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = leftButton.Get()) b->onClick.AddListener(this, &StoryPanel::OnLeftClick);
  if (auto* b = rightButton.Get()) b->onClick.AddListener(this, &StoryPanel::OnRightClick);
  if (auto* b = skipButton.Get()) b->onClick.AddListener(this, &StoryPanel::OnSkipClick);
}

void StoryPanel::Show() {
  // Stored before anything is seen: quitting during the story must not show it again.
  platform::Runtime::Current().settings().SetInt(UConst::KEY_SHOW_STORY, 1);
  // Uses curPage rather than 1, so a second opening goes on from the page last shown.
  ShowPage(curPage);
  BasePanelUI::Show();
}

// Page 2 shows pageObject2 and both arrows; page 1 has no left arrow and page 3 no right one. The
// arrow handlers check no bounds themselves, so this hiding is what holds curPage within 1 to 3.
// The call does not change curPage, so after a direct call the arrows still count from the old
// page.
void StoryPanel::ShowPage(int page) {
  SetVisible(pageObject1, page == 1);
  SetVisible(pageObject2, page == 2);
  SetVisible(pageObject3, page == 3);
  SetVisible(leftButton, page > 1);
  SetVisible(rightButton, page < 3);
}

void StoryPanel::OnLeftClick() {
  curPage -= 1;
  ShowPage(curPage);
}

void StoryPanel::OnRightClick() {
  curPage += 1;
  ShowPage(curPage);
}

void StoryPanel::OnSkipClick() {
  if (auto* chapters = GameCtrl::Instance()->chapterPanel.Get()) chapters->Show();
  Hide();
}
