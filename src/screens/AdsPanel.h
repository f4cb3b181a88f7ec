#pragma once
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/AdsPanelData.h"
#include "ui/BackgroundFitter.h"
#include "ui/BasePanelUI.h"

/// The promotion carousel: one picture at a time of the panel manager's entries, paged left and
/// right; the action button opens the entry's target and closes the panel.
class AdsPanel : public BasePanelUI {
  TF_COMPONENT(AdsPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> leftButton;     ///< previous entry
  platform::Ref<platform::Button> rightButton;    ///< next entry
  platform::Ref<platform::Button> freePlayButton; ///< opens the entry's target
  platform::Ref<platform::Text> freeButtonText;   ///< the action button's caption
  platform::Ref<BackgroundFitter> background;     ///< shows the entry's picture
  std::vector<AdsPanelData> data;                 ///< the entries, taken from the panel manager
  int curIndex = 0;                               ///< entry on display

  void BtnEvent() override;
  /// Shows the panel on a random entry; nothing before the entries are taken.
  void ShowAds();
  void UpdateBackground(int index);
  void UpdateFreeButton(int index);
  void MoveNext();
  void MovePrevious();
  void FreePlayBtnClick();
};
