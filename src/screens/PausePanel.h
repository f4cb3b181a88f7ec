#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "ui/BasePanelUI.h"

/// The pause screen: resume, replay, leave for the level screen, sound on/off.
class PausePanel : public BasePanelUI {
  TF_COMPONENT(PausePanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> homeButton;     ///< leave the level for the level screen
  platform::Ref<platform::Button> soundButton;    ///< effects and music on/off
  platform::Ref<platform::Image> soundOffImage;   ///< shown while effects are off
  platform::Ref<platform::Image> soundOnImage;    ///< shown while effects are on
  platform::Ref<platform::Button> replayButton;   ///< restart the level
  platform::Ref<platform::Button> continueButton; ///< resume

  void Init() override;
  void Hide() override;
  void BtnEvent() override;
  void Show() override;
  void UpdateSoundImage();

private:
  void OnContinueClick();
  void OnSoundClick();
  void OnReplayClick();
  void OnHomeClick();
};
