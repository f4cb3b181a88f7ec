#pragma once
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "screens/LevelItem.h"
#include "ui/BasePanelUI.h"

/// The level screen: a chapter's levels as numbered buttons, ten to a page.
class LevelPanel : public BasePanelUI {
  TF_COMPONENT(LevelPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> nextPageButton;      ///< next page
  platform::Ref<platform::Button> lastPageButton;      ///< previous page
  platform::Ref<platform::Button> backButton;          ///< back to the chapter screen
  platform::Ref<platform::Text> chapterNameText;       ///< chapter title; left empty
  platform::Ref<platform::RectTransform> gridTsf;      ///< grid that receives the level buttons
  std::vector<platform::Ref<LevelItem>> levelItems;    ///< one page of buttons, reused for every page
  platform::Ref<platform::GameObject> levelItemPrefab; ///< template button kept in the scene, off after Init
  int chapterId = 0;                                   ///< chapter shown
  int page = 1;                                        ///< current page, from 1
  int lastOpenLevelId = 0;                             ///< highest open level, at most the chapter's last
  const int pageLevelCount = 10;                       ///< level buttons per page
  int pageCount = 1;                                   ///< pages of the chapter

  void Init() override;
  void BtnEvent() override;
  /// Opens the screen on `chapter`, on the page of its next level to play.
  void Show(int chapter);
  void Hide() override;
  void InitLevelItemList();
  void InitPageCount();
  int GetCurPage(int levelId);
  void UpdateLevelItems(int p);
  LevelItem* CreateLevelItem();

private:
  void OnNextPageClick();
  void OnLastPageClick();
  void OnBackClick();
  int LevelCount() const;
};
