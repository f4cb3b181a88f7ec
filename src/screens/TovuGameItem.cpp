/*
 * Fills one catalogue entry from a data record and sends a tap on it to a store. Init keeps a copy
 * of the record in `data`, which OnClick reads later, so the tap opens the title on display. Start
 * hooks up the button separately, through BtnEvent.
 */
#include "screens/TovuGameItem.h"

#include "core/Main.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "store/HYKBManager.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

const platform::TypeInfo& TovuGameItem::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TovuGameItem>("TovuGameItem", &Component::StaticType())
          .Field<&TovuGameItem::isKb>("isKb")
          .Field<&TovuGameItem::gameType>("gameType")
          .Field<&TovuGameItem::btn>("btn")
          .Field<&TovuGameItem::icon>("icon")
          .Field<&TovuGameItem::name>("name")
          .Field<&TovuGameItem::introduce>("introduce")
          .Field<&TovuGameItem::adText>("adText")
          .Op<&TovuGameItem::OnClick>("OnClick")
          .Build();
  return info;
}

void TovuGameItem::Init(const TovuGameData& gameData) {
  data = gameData;
  if (auto* t = name.Get()) t->SetText(gameData.name);
  if (auto* t = introduce.Get()) t->SetText(gameData.introduce);
  // GetGameIcon may return nothing; the image then keeps the sprite it already had.
  if (auto* i = icon.Get())
    if (auto path = UIManager::Instance()->GetGameIcon(gameData.iconName)) i->sprite = *path;
  if (auto* t = adText.Get()) t->SetText(Localization::Instance()->GetString("AdTag"));
}

void TovuGameItem::BtnEvent() {
  if (auto* b = btn.Get()) b->onClick.AddListener(this, &TovuGameItem::OnClick);
}

void TovuGameItem::OnClick() {
  ClickSound::Play();
  Main* main = Main::Instance();
  // `data` stays empty until Init has run, so testing it here also protects the dereference on the
  // next line.
  const bool storeApp = isKb && data && main->IsStoreChannel();
  if (storeApp && HYKBManager::OpenInStoreApp(data->gameType)) return;
  // Without the store's gate running, the store's web page stands in for its app.
  main->OpenGameOnMarket(data, storeApp);
}
