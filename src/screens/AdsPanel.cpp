/*
 * Pages through a list of promotion entries and acts on the one displayed. BtnEvent takes the
 * entries from UIManager, ShowAds picks a random one to begin with, and the arrows step from
 * curIndex with wrap-around. They all go through UpdateBackground, which sets picture, index and
 * caption together, so FreePlayBtnClick can rely on curIndex alone.
 */
#include "screens/AdsPanel.h"

#include <random>

#include "core/UtilLinks.h"
#include "platform/host/HostBridge.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

const platform::TypeInfo& AdsPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<AdsPanel>("AdsPanel", &BasePanelUI::StaticType())
          .Field<&AdsPanel::leftButton>("leftButton")
          .Field<&AdsPanel::rightButton>("rightButton")
          .Field<&AdsPanel::freePlayButton>("freePlayButton")
          .Field<&AdsPanel::freeButtonText>("freeButtonText")
          .Field<&AdsPanel::background>("background")
          .Field<&AdsPanel::curIndex>("curIndex")
          .Op<&AdsPanel::ShowAds>("ShowAds")
          .Op<&AdsPanel::MoveNext>("MoveNext")
          .Op<&AdsPanel::MovePrevious>("MovePrevious")
          .Op<&AdsPanel::FreePlayBtnClick>("FreePlayBtnClick")
          .Build();
  return info;
}

void AdsPanel::BtnEvent() {
  // The panel works on its own vector, so entries UIManager receives later are not picked up until
  // BtnEvent runs again.
  data = UIManager::Instance()->adsDataArray;
  BasePanelUI::BtnEvent();
  if (auto* b = leftButton.Get()) b->onClick.AddListener(this, &AdsPanel::MovePrevious);
  if (auto* b = rightButton.Get()) b->onClick.AddListener(this, &AdsPanel::MoveNext);
  if (auto* b = freePlayButton.Get()) b->onClick.AddListener(this, &AdsPanel::FreePlayBtnClick);
}

void AdsPanel::ShowAds() {
  if (data.empty()) return;
  Show();
  static std::mt19937 random{std::random_device{}()};
  // Both ends of the distribution are inclusive, hence size - 1; the empty check above prevents an
  // invalid range of 0 to -1.
  UpdateBackground(std::uniform_int_distribution<int>(0, static_cast<int>(data.size()) - 1)(random));
}

void AdsPanel::UpdateBackground(int index) {
  // An index out of range leaves picture, curIndex and caption as they were.
  if (index < 0 || index >= static_cast<int>(data.size())) return;
  if (BackgroundFitter* fitter = background.Get()) fitter->SetImageSize(data[static_cast<size_t>(index)].imagePath);
  curIndex = index;
  UpdateFreeButton(index);
}

void AdsPanel::UpdateFreeButton(int index) {
  if (index < 0 || index >= static_cast<int>(data.size())) return;
  platform::Text* text = freeButtonText.Get();
  if (!text) return;
  bool group = data[static_cast<size_t>(index)].tipType == ETipType::QUN;
  text->SetText(Localization::Instance()->GetString(group ? "AdsPanel_Join" : "AdsPanel_FreePlay"));
}

void AdsPanel::MoveNext() {
  if (data.empty()) return;
  ClickSound::Play();
  // With three entries, stepping on from 2 gives 3, which is the size, so it wraps to 0.
  UpdateBackground(curIndex + 1 >= static_cast<int>(data.size()) ? 0 : curIndex + 1);
}

void AdsPanel::MovePrevious() {
  if (data.empty()) return;
  ClickSound::Play();
  UpdateBackground(curIndex - 1 < 0 ? static_cast<int>(data.size()) - 1 : curIndex - 1);
}

void AdsPanel::FreePlayBtnClick() {
  // With no entries the initial curIndex of 0 is already out of range, so the click neither sounds
  // nor closes the panel.
  if (curIndex < 0 || curIndex >= static_cast<int>(data.size())) return;
  ClickSound::Play();
  const AdsPanelData& entry = data[static_cast<size_t>(curIndex)];
  if (entry.tipType == ETipType::APP_STORE) UtilLinks::OpenOnMarket(entry.appID);
  else platform::HostBridge::Get().OpenUrl(entry.url);
  OnClose();
}
