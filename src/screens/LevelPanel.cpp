/*
 * Shows a chapter's levels page by page on one fixed set of buttons. Init switches the template
 * off and creates the buttons once. Show stores the chapter, works out the page count and the page
 * of the last open level, and UpdateLevelItems points the buttons at that page's levels. The page
 * buttons call UpdateLevelItems again with the neighbouring page, while Hide switches the level
 * buttons off until the next update.
 */
#include "screens/LevelPanel.h"

#include <string>

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ChapterPanel.h"
#include "screens/ClickSound.h"

const platform::TypeInfo& LevelPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LevelPanel>("LevelPanel", &BasePanelUI::StaticType())
          .Field<&LevelPanel::nextPageButton>("nextPageButton")
          .Field<&LevelPanel::lastPageButton>("lastPageButton")
          .Field<&LevelPanel::backButton>("backButton")
          .Field<&LevelPanel::chapterNameText>("chapterNameText")
          .Field<&LevelPanel::gridTsf>("gridTsf")
          .Field<&LevelPanel::levelItemPrefab>("levelItemPrefab")
          .Op<&LevelPanel::UpdateLevelItems>("UpdateLevelItems")
          .Build();
  return info;
}

void LevelPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
  // The template would otherwise appear as an extra button; CreateLevelItem switches each copy on
  // itself.
  if (levelItemPrefab) levelItemPrefab->SetActive(false);
  InitLevelItemList();
}

void LevelPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = nextPageButton.Get()) b->onClick.AddListener(this, &LevelPanel::OnNextPageClick);
  if (auto* b = lastPageButton.Get()) b->onClick.AddListener(this, &LevelPanel::OnLastPageClick);
  if (auto* b = backButton.Get()) b->onClick.AddListener(this, &LevelPanel::OnBackClick);
}

void LevelPanel::Show(int chapter) {
  // This has to come first, because InitPageCount and UpdateLevelItems count the levels of
  // chapterId.
  chapterId = chapter;
  InitPageCount();
  if (auto* t = chapterNameText.Get()) t->SetText("");
  GameCtrl* ctrl = GameCtrl::Instance();
  lastOpenLevelId = ctrl->GetChapterMaxLevelId(chapter);
  platform::Log::Info("lastOpenLevelId：" + std::to_string(lastOpenLevelId));
  // A finished chapter's maximum lies one past its last level.
  if (!ctrl->GetLevelData(chapter, lastOpenLevelId)) lastOpenLevelId -= 1;
  // In a finished chapter of 20 levels the maximum of 21 has been lowered to 20, which gives page
  // 2; 21 would give page 3, which has no levels.
  page = GetCurPage(lastOpenLevelId);
  UpdateLevelItems(page);
  BasePanelUI::Show();
}

void LevelPanel::Hide() {
  for (const auto& item : levelItems)
    if (item) item->gameObject()->SetActive(false);
  BasePanelUI::Hide();
}

void LevelPanel::InitLevelItemList() {
  // A second call keeps the existing buttons instead of adding another ten.
  if (!levelItems.empty()) return;
  for (int i = 0; i < pageLevelCount; ++i) levelItems.emplace_back(CreateLevelItem());
}

int LevelPanel::LevelCount() const {
  const std::vector<LevelData>* list = GameCtrl::Instance()->GetChapterLevelBDList(chapterId);
  return list ? static_cast<int>(list->size()) : 0;
}

// Rounds up: 10 levels give one page and 11 give two. With no levels, -1 / 10 truncates to 0, so
// the count is still 1.
void LevelPanel::InitPageCount() { pageCount = (LevelCount() - 1) / pageLevelCount + 1; }

int LevelPanel::GetCurPage(int levelId) {
  int p = (levelId - 1) / pageLevelCount + 1;
  platform::Log::Info("level id " + std::to_string(levelId) + " page " + std::to_string(p));
  return p;
}

void LevelPanel::UpdateLevelItems(int p) {
  page = p;
  if (auto* b = lastPageButton.Get()) b->gameObject()->SetActive(page > 1);
  if (auto* b = nextPageButton.Get()) b->gameObject()->SetActive(page < pageCount);
  int n = LevelCount();
  platform::Log::Info("level count " + std::to_string(n));
  for (int i = 0; i < static_cast<int>(levelItems.size()); ++i) {
    LevelItem* item = levelItems[static_cast<size_t>(i)].Get();
    // A slot is empty when CreateLevelItem had no template or the copy has no LevelItem.
    if (!item) continue;
    // Zero-based position in the chapter: on page 2, slot 3 gives 10 + 3 = 13, shown as level 14.
    // Slots at or past the level count are switched off.
    int k = pageLevelCount * (p - 1) + i;
    if (k < n) {
      item->Init(chapterId, k + 1);
      item->gameObject()->SetActive(true);
    } else {
      item->gameObject()->SetActive(false);
    }
  }
}

LevelItem* LevelPanel::CreateLevelItem() {
  platform::GameObject* prefab = levelItemPrefab.Get();
  if (!prefab) {
    platform::Log::Error("LevelPanel: no levelItemPrefab to make level buttons from");
    return nullptr;
  }
  platform::GameObject* parent = gridTsf ? gridTsf->gameObject() : nullptr;
  platform::GameObject* copy = platform::Runtime::Current().scene().Instantiate(*prefab, parent, false);
  copy->SetLocalScale({1, 1, 1});
  copy->SetActive(true);
  return copy->GetComponent<LevelItem>();
}

// UpdateLevelItems hides this button on the last page and the other one on the first, which keeps
// page within 1 to pageCount.
void LevelPanel::OnNextPageClick() { UpdateLevelItems(page + 1); }

void LevelPanel::OnLastPageClick() { UpdateLevelItems(page - 1); }

void LevelPanel::OnBackClick() {
  ClickSound::Play();
  if (auto* chapters = GameCtrl::Instance()->chapterPanel.Get()) chapters->Show();
  Hide();
}
