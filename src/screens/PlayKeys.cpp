#include "screens/PlayKeys.h"

#include "core/GameCtrl.h"
#include "platform/host/HostScreen.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "screens/PausePanel.h"
#include "screens/PlayPanel.h"
#include "screens/ResultPanel.h"
#include "screens/TipPanel.h"

using platform::Input;

const platform::TypeInfo& PlayKeys::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<PlayKeys>("PlayKeys", &Component::StaticType())
          .Field<&PlayKeys::restartKey>("restartKey")
          .Field<&PlayKeys::backKey>("backKey")
          .Field<&PlayKeys::confirmKey0>("confirmKey0")
          .Field<&PlayKeys::confirmKey1>("confirmKey1")
          .Field<&PlayKeys::confirmKey2>("confirmKey2")
          .Build();
  return info;
}

namespace {
void Click(const platform::Ref<platform::Button>& button) {
  if (platform::Button* b = button.Get()) b->Click();
}
} // namespace

void PlayKeys::LateUpdate() {
  // Devices steer with the screen's buttons; an ad over the game takes every key as it takes taps.
  if (platform::Runtime::Current().options().platform != "desktop") return;
  if (platform::HostScreen* host = platform::HostScreen::Find(); host && host->HoldsClock()) return;
  GameCtrl* ctrl = GameCtrl::Instance();
  if (!ctrl->curGameLevel) return;
  ResultPanel* result = ctrl->resultPanel.Get();
  if (result && result->IsShow()) return ResultKeys(*result);
  PlayingKeys();
}

bool PlayKeys::ConfirmDown() const {
  return Input::GetKeyDown(confirmKey0) || Input::GetKeyDown(confirmKey1) || Input::GetKeyDown(confirmKey2);
}

void PlayKeys::ResultKeys(ResultPanel& result) {
  if (Input::GetKeyDown(restartKey)) return GameCtrl::Instance()->QuickRestart();
  if (Input::GetKeyDown(backKey)) return Click(result.homeButton);
  if (!ConfirmDown()) return;
  bool next = result.nextButton && result.nextButton->gameObject()->activeInHierarchy();
  Click(next ? result.nextButton : result.replayButton);
}

void PlayKeys::PlayingKeys() {
  GameCtrl* ctrl = GameCtrl::Instance();
  // The play screen stays under the pause and tip screens; without it no level is being played.
  PlayPanel* play = ctrl->playPanel.Get();
  if (!play || !play->IsShow()) return;
  if (Input::GetKeyDown(restartKey)) return ctrl->QuickRestart();
  if (!Input::GetKeyDown(backKey)) return;
  TipPanel* tip = ctrl->tipPanel.Get();
  if (tip && tip->IsShow()) return tip->Hide();
  PausePanel* pause = ctrl->pausePanel.Get();
  if (pause && pause->IsShow()) return Click(pause->continueButton);
  // Not during an outcome's delay: a pause and continue there would give the unit back.
  if (ctrl->GameState() == EGameState::Game) Click(play->pauseButton);
}
