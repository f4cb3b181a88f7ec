#pragma once
#include <vector>

#include "platform/ui/Button.h"
#include "screens/ChapterItem.h"
#include "ui/BasePanelUI.h"

/// The chapter screen: one fixed tile per chapter, locked or open.
class ChapterPanel : public BasePanelUI {
  TF_COMPONENT(ChapterPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> backBtn;              ///< back to the start screen
  std::vector<platform::Ref<ChapterItem>> chapterItems; ///< the tiles, one per chapter

  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void UpdateChapterItems();
  /// The level screen of `chapter` in place of this one.
  void OpenLevelPanel(int chapter);

private:
  void OnBackClick();
};
