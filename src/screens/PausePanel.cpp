/*
 * Runs the pause screen and the changes of game state that go with it. Show moves the game to
 * GamePause; continue puts it back to Game, replay has GameCtrl reset the level, and home releases
 * the level and ends in Menu. The sound icons hold no state of their own: they are set from
 * SoundManager at each opening and after each switch.
 */
#include "screens/PausePanel.h"

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "screens/LevelPanel.h"
#include "screens/PlayPanel.h"

const platform::TypeInfo& PausePanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<PausePanel>("PausePanel", &BasePanelUI::StaticType())
          .Field<&PausePanel::homeButton>("homeButton")
          .Field<&PausePanel::soundButton>("soundButton")
          .Field<&PausePanel::soundOffImage>("soundOffImage")
          .Field<&PausePanel::soundOnImage>("soundOnImage")
          .Field<&PausePanel::replayButton>("replayButton")
          .Field<&PausePanel::continueButton>("continueButton")
          .Op<&PausePanel::UpdateSoundImage>("UpdateSoundImage")
          .Build();
  return info;
}

void PausePanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
}

// Leaves the game state alone, so whoever closes the panel also has to move the game out of
// GamePause.
void PausePanel::Hide() { BasePanelUI::Hide(); }

void PausePanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = continueButton.Get()) b->onClick.AddListener(this, &PausePanel::OnContinueClick);
  if (auto* b = soundButton.Get()) b->onClick.AddListener(this, &PausePanel::OnSoundClick);
  if (auto* b = replayButton.Get()) b->onClick.AddListener(this, &PausePanel::OnReplayClick);
  if (auto* b = homeButton.Get()) b->onClick.AddListener(this, &PausePanel::OnHomeClick);
}

void PausePanel::Show() {
  BasePanelUI::Show();
  UpdateSoundImage();
  GameCtrl::Instance()->ChangeGameState(EGameState::GamePause);
}

// The two images get opposite values from one reading, so they are not both on or both off: with
// sound open, soundOnImage is active and soundOffImage is not.
void PausePanel::UpdateSoundImage() {
  bool on = SoundManager::Instance()->SoundOpen();
  if (auto* img = soundOffImage.Get()) img->gameObject()->SetActive(!on);
  if (auto* img = soundOnImage.Get()) img->gameObject()->SetActive(on);
}

void PausePanel::OnContinueClick() {
  ClickSound::Play();
  GameCtrl::Instance()->ChangeGameState(EGameState::Game);
  Hide();
}

void PausePanel::OnSoundClick() {
  ClickSound::Play();
  SoundManager* sound = SoundManager::Instance();
  // One switch for both: the effects' state alone decides which way it goes.
  if (sound->SoundOpen()) {
    sound->StopSound();
    sound->StopMusic();
  } else {
    sound->ResumeMusic();
    sound->ResumeSound();
  }
  // Read back from SoundManager rather than flipped here, so the icon follows the state the calls
  // above really led to.
  UpdateSoundImage();
}

void PausePanel::OnReplayClick() {
  ClickSound::Play();
  GameCtrl::Instance()->ResetCurLevel();
  Hide();
}

void PausePanel::OnHomeClick() {
  ClickSound::Play();
  GameCtrl* ctrl = GameCtrl::Instance();
  // The level screen opens on the chapter being played, before the play screen goes and the level
  // is released.
  if (auto* levels = ctrl->levelPanel.Get()) levels->Show(ctrl->curChapterId);
  if (auto* play = ctrl->playPanel.Get()) play->Hide();
  Hide();
  ctrl->ReleaseCurLevel();
  // Comes last, so Menu is the state that remains whatever the calls above did to it.
  ctrl->ChangeGameState(EGameState::Menu);
}
