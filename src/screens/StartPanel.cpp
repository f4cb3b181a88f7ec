/*
 * Runs the title screen, from which the player goes on to the story or the chapters, the
 * promotions or the rating request. Play chooses its way by a stored setting that StoryPanel::Show
 * writes, so the two classes have to agree on its key and meaning. The story and chapter screens
 * are reached through GameCtrl's references, while the promotion and rating panels are asked of
 * UIManager by name at the press. About and Settings only play the click and write to the log.
 */
#include "screens/StartPanel.h"

#include "core/GameCtrl.h"
#include "core/Main.h"
#include "core/UConst.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/settings/Settings.h"
#include "screens/AdsPanel.h"
#include "screens/ChapterPanel.h"
#include "screens/ClickSound.h"
#include "screens/RateUsPanel.h"
#include "screens/StoryPanel.h"
#include "ui/Localization.h"
#include "ui/UIManager.h"

const platform::TypeInfo& StartPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<StartPanel>("StartPanel", &BasePanelUI::StaticType())
          .Field<&StartPanel::versionText>("versionText")
          .Field<&StartPanel::nameText>("nameText")
          .Field<&StartPanel::playButton>("playButton")
          .Field<&StartPanel::playButtonText>("playButtonText")
          .Field<&StartPanel::adoutButton>("adoutButton")
          .Field<&StartPanel::settingButton>("settingButton")
          .Field<&StartPanel::moreButton>("moreButton")
          .Field<&StartPanel::rateButton>("rateButton")
          .Build();
  return info;
}

// Unlike the pause, play and result screens, this one does not switch its root off here.
void StartPanel::Init() {
  BasePanelUI::Init();
  if (auto* t = nameText.Get()) t->SetText("");
  if (auto* t = playButtonText.Get()) t->SetText(Localization::Instance()->GetString("BtnPlay"));
}

void StartPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = adoutButton.Get()) b->onClick.AddListener(this, &StartPanel::OnAboutClick);
  if (auto* b = settingButton.Get()) b->onClick.AddListener(this, &StartPanel::OnSettingClick);
  if (auto* b = playButton.Get()) b->onClick.AddListener(this, &StartPanel::OnPlayClick);
  if (auto* b = moreButton.Get()) b->onClick.AddListener(this, &StartPanel::OnMoreClick);
  if (auto* b = rateButton.Get()) b->onClick.AddListener(this, &StartPanel::OnRateClick);
}

void StartPanel::Show() {
  BasePanelUI::Show();
  if (auto* t = versionText.Get()) t->SetText(Main::Instance()->showVersion);
}

void StartPanel::OnAboutClick() {
  ClickSound::Play();
  platform::Log::Info("about button click");
}

void StartPanel::OnSettingClick() {
  ClickSound::Play();
  platform::Log::Info("setting button click");
}

void StartPanel::OnPlayClick() {
  ClickSound::Play();
  platform::Log::Info("play button click");
  GameCtrl* ctrl = GameCtrl::Instance();
  // A setting that was never written reads as 0, which counts as not yet shown. StoryPanel stores
  // 1 as it opens, so from then on Play goes straight to the chapters.
  bool storyShown = platform::Runtime::Current().settings().GetInt(UConst::KEY_SHOW_STORY, 0) > 0;
  if (!storyShown) {
    if (auto* story = ctrl->storyPanel.Get()) story->Show();
  } else if (auto* chapters = ctrl->chapterPanel.Get()) {
    chapters->Show();
  }
  // Shared by both ways and done after the next screen is asked to show, so the title does not
  // vanish first.
  Hide();
}

void StartPanel::OnMoreClick() {
  ClickSound::Play();
  AdsPanel* ads = UIManager::Instance()->GetPanel<AdsPanel>("AdsPanel");
  // Without the panel the press ends with its click sound; the two calls below need a real object.
  if (!ads) return;
  ads->Start(); // a panel made just now takes its entries on its first frame; the player is here now
  ads->ShowAds();
}

void StartPanel::OnRateClick() {
  ClickSound::Play();
  if (RateUsPanel* rate = UIManager::Instance()->GetPanel<RateUsPanel>("RateUsPanel")) rate->Show();
}
