#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

/// The title screen: version label and the Play button.
class StartPanel : public BasePanelUI {
  TF_COMPONENT(StartPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Text> versionText;     ///< version label
  platform::Ref<platform::Text> nameText;        ///< title text; left empty
  platform::Ref<platform::Button> playButton;    ///< Play
  platform::Ref<platform::Text> playButtonText;  ///< caption of playButton
  platform::Ref<platform::Button> adoutButton;   ///< About
  platform::Ref<platform::Button> settingButton; ///< Settings
  platform::Ref<platform::Button> moreButton;    ///< the promotion carousel
  platform::Ref<platform::Button> rateButton;    ///< the rating panel

  void Init() override;
  void BtnEvent() override;
  void Show() override;

private:
  void OnAboutClick();
  void OnSettingClick();
  void OnPlayClick();
  void OnMoreClick();
  void OnRateClick();
};
