#pragma once
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

/// Asks for a rating; opening it the first time opens this title's store page.
class RateUsPanel : public BasePanelUI {
  TF_COMPONENT(RateUsPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> rateButton; ///< not connected: the page opens with the panel
  platform::Ref<platform::Text> contentText;  ///< the request

  void Show() override;
  void BtnEvent() override;
};
