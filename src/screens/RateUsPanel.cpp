/*
 * Shows the rating request and sends the player to this title's store page. The page is opened
 * from BtnEvent, where other panels connect their buttons, so it follows that call and not each
 * Show.
 */
#include "screens/RateUsPanel.h"

#include "core/Main.h"
#include "platform/reflect/TypeInfo.h"
#include "store/HYKBManager.h"
#include "ui/Localization.h"

const platform::TypeInfo& RateUsPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<RateUsPanel>("RateUsPanel", &BasePanelUI::StaticType())
          .Field<&RateUsPanel::rateButton>("rateButton")
          .Field<&RateUsPanel::contentText>("contentText")
          .Build();
  return info;
}

void RateUsPanel::Show() {
  if (auto* t = contentText.Get()) t->SetText(Localization::Instance()->GetString("RateUs_Content"));
  BasePanelUI::Show();
}

void RateUsPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  Main* main = Main::Instance();
  // On other channels the store app is not even tried; where it opens, the web page below is not
  // needed.
  if (main->IsStoreChannel() && HYKBManager::OpenInStoreApp(main->gameType)) return;
  main->curGameData = main->GetTovuGameData(main->gameType);
  // Without the store's gate running, the store's web page stands in for its app.
  main->OpenGameOnMarket(main->curGameData, main->IsStoreChannel());
}
