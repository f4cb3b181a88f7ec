#include "screens/TipPanel.h"

#include "ads/SDKManager.h"
#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "ui/Localization.h"

const platform::TypeInfo& TipPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TipPanel>("TipPanel", &BasePanelUI::StaticType())
          .Field<&TipPanel::tipText>("tipText")
          .Field<&TipPanel::adsButton>("adsButton")
          .Field<&TipPanel::adsBtnText>("adsBtnText")
          .Field<&TipPanel::skipButton>("skipButton")
          .Field<&TipPanel::skipBtnText>("skipBtnText")
          .Field<&TipPanel::lockObj>("lockObj")
          .Build();
  return info;
}

void TipPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
  Localization* texts = Localization::Instance();
  if (auto* t = adsBtnText.Get()) t->SetText(texts->GetString("TipPanel_Ads"));
  if (auto* t = skipBtnText.Get()) t->SetText(texts->GetString("TipPanel_Skip"));
}

void TipPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = adsButton.Get()) b->onClick.AddListener(this, &TipPanel::OnAdsClick);
  if (auto* b = skipButton.Get()) b->onClick.AddListener(this, &TipPanel::OnSkipClick);
}

void TipPanel::Show() {
  const std::optional<LevelData>& level = GameCtrl::Instance()->curLevelData;
  tipStr = level ? Localization::Instance()->GetString(level->levelName + "_Tip") : "";
  if (auto* b = adsButton.Get()) b->gameObject()->SetActive(!isGetTip);
  if (lockObj) lockObj->SetActive(!isGetTip);
  // A level already won or lost keeps its result: the hint still shows, the skip does not.
  if (auto* b = skipButton.Get()) b->gameObject()->SetActive(isGetTip && !GameCtrl::Instance()->LevelDecided());
  if (auto* t = tipText.Get()) t->SetText(isGetTip ? tipStr : "");
  BasePanelUI::Show();
}

void TipPanel::OnAdsClick() {
  ClickSound::Play();
  // The reward may come frames later, after the panel closed or even went away.
  platform::Ref<TipPanel> self(this);
  SDKManager::Instance()->ShowRewardVideo([self] {
    TipPanel* panel = self.Get();
    if (!panel) return;
    panel->isGetTip = true;
    // A reward that comes after the level has ended unlocks the hint without covering the result.
    if (!GameCtrl::Instance()->LevelDecided()) panel->Show();
  });
}

void TipPanel::OnSkipClick() {
  ClickSound::Play();
  if (!GameCtrl::Instance()->LevelDecided()) GameCtrl::Instance()->GameOver(true, true);
  Hide();
}
