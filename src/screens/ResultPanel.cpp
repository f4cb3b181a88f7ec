/*
 * Shows how a level ended and leads on from there. Show(bool) picks the picture and looks up the
 * following level, which it leaves in nextLevelData for OnNextClick to load. Home opens the start
 * screen, and replay resets the current level through GameCtrl.
 */
#include "screens/ResultPanel.h"

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "screens/PlayPanel.h"
#include "screens/StartPanel.h"

const platform::TypeInfo& ResultPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ResultPanel>("ResultPanel", &BasePanelUI::StaticType())
          .Field<&ResultPanel::gameResultText>("gameResultText")
          .Field<&ResultPanel::resultWin>("resultWin")
          .Field<&ResultPanel::resultLose>("resultLose")
          .Field<&ResultPanel::homeButton>("homeButton")
          .Field<&ResultPanel::replayButton>("replayButton")
          .Field<&ResultPanel::nextButton>("nextButton")
          .Build();
  return info;
}

void ResultPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
}

void ResultPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = homeButton.Get()) b->onClick.AddListener(this, &ResultPanel::OnHomeClick);
  if (auto* b = replayButton.Get()) b->onClick.AddListener(this, &ResultPanel::OnReplayClick);
  if (auto* b = nextButton.Get()) b->onClick.AddListener(this, &ResultPanel::OnNextClick);
}

void ResultPanel::Show(bool result) {
  bool hasNext = false;
  // A loss leaves nextLevelData as an earlier win set it; hiding the Next button below is what
  // keeps that old value from being used.
  if (result) {
    GameCtrl* ctrl = GameCtrl::Instance();
    // After level 2-10 this asks for 2-11, and if there is none for 3-1, since a chapter's levels
    // are taken to start at 1. When both are missing, the win is shown without Next.
    nextLevelData = ctrl->GetLevelData(ctrl->curChapterId, ctrl->curLevelId + 1);
    if (!nextLevelData) nextLevelData = ctrl->GetLevelData(ctrl->curChapterId + 1, 1);
    hasNext = nextLevelData.has_value();
  }
  if (auto* t = gameResultText.Get()) t->SetText("");
  // PlayKeys also goes by whether this button is active when it chooses between Next and Replay
  // for the confirm keys.
  if (auto* b = nextButton.Get()) b->gameObject()->SetActive(hasNext);
  if (auto* img = resultWin.Get()) img->gameObject()->SetActive(result);
  if (auto* img = resultLose.Get()) img->gameObject()->SetActive(!result);
  BasePanelUI::Show();
}

void ResultPanel::OnHomeClick() {
  ClickSound::Play();
  if (auto* start = GameCtrl::Instance()->startPanel.Get()) start->Show();
  Hide();
  platform::Log::Info("home button press");
}

void ResultPanel::OnReplayClick() {
  ClickSound::Play();
  GameCtrl::Instance()->ResetCurLevel();
  Hide();
  platform::Log::Info("replay button press");
}

void ResultPanel::OnNextClick() {
  platform::Log::Info("next button press");
  ClickSound::Play();
  if (!nextLevelData) return;
  // This panel stays up until the callback runs, which shows the play screen first and then hides
  // the result. The callback captures nothing and finds both panels through GameCtrl, so it does
  // not depend on this object still being there.
  GameCtrl::Instance()->LoadLevel(nextLevelData->chapterId, nextLevelData->levelId, [] {
    GameCtrl* ctrl = GameCtrl::Instance();
    if (auto* play = ctrl->playPanel.Get()) play->Show();
    if (auto* resultPanel = ctrl->resultPanel.Get()) resultPanel->Hide();
  });
}
