#include "screens/StartPanel.h"

#include "core/GameCtrl.h"
#include "core/Main.h"
#include "core/UConst.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/settings/Settings.h"
#include "screens/ChapterPanel.h"
#include "screens/ClickSound.h"
#include "screens/StoryPanel.h"
#include "ui/Localization.h"

const platform::TypeInfo& StartPanel::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<StartPanel>("StartPanel", &BasePanelUI::StaticType())
      .Field<&StartPanel::versionText>("versionText")
      .Field<&StartPanel::nameText>("nameText")
      .Field<&StartPanel::playButton>("playButton")
      .Field<&StartPanel::playButtonText>("playButtonText")
      .Field<&StartPanel::adoutButton>("adoutButton")
      .Field<&StartPanel::settingButton>("settingButton")
      .Build();
  return info;
}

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
  bool storyShown = platform::Runtime::Current().settings().GetInt(UConst::KEY_SHOW_STORY, 0) > 0;
  if (!storyShown) {
    if (auto* story = ctrl->storyPanel.Get()) story->Show();
  } else if (auto* chapters = ctrl->chapterPanel.Get()) {
    chapters->Show();
  }
  Hide();
}
