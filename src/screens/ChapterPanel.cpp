/*
 * Runs the chapter screen as the step between the start screen and the level screen. Showing it
 * refreshes the tiles first, and both ways out bring up the other screen before hiding this one.
 */
#include "screens/ChapterPanel.h"

#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "screens/LevelPanel.h"
#include "screens/StartPanel.h"

const platform::TypeInfo& ChapterPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ChapterPanel>("ChapterPanel", &BasePanelUI::StaticType())
          .Field<&ChapterPanel::backBtn>("backBtn")
          .Field<&ChapterPanel::chapterItems>("chapterItems")
          .Op<&ChapterPanel::UpdateChapterItems>("UpdateChapterItems")
          .Op<&ChapterPanel::OpenLevelPanel>("OpenLevelPanel")
          .Build();
  return info;
}

void ChapterPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
}

void ChapterPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = backBtn.Get()) b->onClick.AddListener(this, &ChapterPanel::OnBackClick);
}

void ChapterPanel::Show() {
  // Each tile remembers its openness from the last refresh, so this must run on every Show for
  // chapters opened in the meantime to become clickable.
  UpdateChapterItems();
  BasePanelUI::Show();
}

void ChapterPanel::UpdateChapterItems() {
  // Empty slots in the list are skipped.
  for (const auto& item : chapterItems)
    if (item) item->UpdateChapterItem();
}

void ChapterPanel::OpenLevelPanel(int chapter) {
  if (auto* levels = GameCtrl::Instance()->levelPanel.Get()) levels->Show(chapter);
  Hide();
}

void ChapterPanel::OnBackClick() {
  ClickSound::Play();
  if (auto* start = GameCtrl::Instance()->startPanel.Get()) start->Show();
  Hide();
}
