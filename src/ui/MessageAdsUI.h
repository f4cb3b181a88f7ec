#pragma once
#include "ui/BasePanelUI.h"

/// An advertisement message panel with the base behaviour only.
class MessageAdsUI : public BasePanelUI {
  TF_COMPONENT(MessageAdsUI)
public:
  void BtnEvent() override;
};
