/*
 * Adds a panel type of its own whose button wiring simply forwards to the base.
 */
#include "ui/MessageAdsUI.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& MessageAdsUI::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<MessageAdsUI>("MessageAdsUI", &BasePanelUI::StaticType()).Build();
  return info;
}

void MessageAdsUI::BtnEvent() { BasePanelUI::BtnEvent(); }
