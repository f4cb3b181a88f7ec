#pragma once
#include <string>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

/// The level's hint and a skip, both unlocked by one rewarded video per level.
class TipPanel : public BasePanelUI {
  TF_COMPONENT(TipPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Text> tipText;       ///< the hint once unlocked; empty before
  std::string tipStr;                          ///< the running level's hint, looked up at every Show
  platform::Ref<platform::Button> adsButton;   ///< watch a video to unlock
  platform::Ref<platform::Text> adsBtnText;    ///< caption of adsButton
  platform::Ref<platform::Button> skipButton;  ///< skip the level (a win)
  platform::Ref<platform::Text> skipBtnText;   ///< caption of skipButton
  bool isGetTip = false;                       ///< the hint of this level is unlocked; cleared at every level load
  platform::Ref<platform::GameObject> lockObj; ///< lock over the hint while locked

  void Init() override;
  void BtnEvent() override;
  void Show() override;

private:
  void OnAdsClick();
  void OnSkipClick();
};
