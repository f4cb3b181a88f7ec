/*
 * Starts a level by name from the command line and gives replays a way to check how a level ended.
 * Launch searches the controller's chapters and has the controller load the match; the "outcome"
 * check later reads the result screen and result flag that the same controller holds. The
 * catalogue has to be filled before Launch, which is why main runs one frame first.
 */
#include "app/LevelLauncher.h"

#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "platform/log/Log.h"
#include "platform/replay/ReplayRunner.h"
#include "screens/PlayPanel.h"
#include "screens/ResultPanel.h"
#include "screens/StartPanel.h"

// The first match in chapters 1 to 5 wins. The result is true only if the controller holds a
// current level once LoadLevel has returned; an unknown name is logged and gives false.
bool LevelLauncher::Launch(const std::string& levelName) {
  GameCtrl* ctrl = GameCtrl::Instance();
  for (int chapter = 1; chapter <= 5; ++chapter) {
    for (const LevelData& level : *ctrl->GetChapterLevelBDList(chapter)) {
      if (level.levelName != levelName) continue;
      // The callback swaps the start screen for the play screen. Either panel may be absent, so
      // each is tested before use.
      ctrl->LoadLevel(chapter, level.levelId, [ctrl] {
        if (StartPanel* start = ctrl->startPanel.Get()) start->Hide();
        if (PlayPanel* play = ctrl->playPanel.Get()) play->Show();
      });
      return ctrl->curGameLevel.Get() != nullptr;
    }
  }
  platform::Log::Error("no level \"" + levelName + "\" in the catalogue");
  return false;
}

void LevelLauncher::AddOutcomeCheck() {
  platform::ReplayRunner::AddCheckKind("outcome", [](const platform::ReplayArgs& args) -> std::string {
    auto is = args.find("is");
    // A missing or misspelt value is reported as an error in the replay, so it can't pass for a
    // lost level.
    if (is == args.end() || (is->second != "win" && is->second != "lose")) return "outcome needs \"is\": \"win\" or \"lose\"";
    GameCtrl* ctrl = GameCtrl::Instance();
    ResultPanel* result = ctrl->resultPanel.Get();
    // gameResult is consulted only once the result screen shows; before that it says nothing about
    // the current run.
    if (!result || !result->IsShow()) return "the level has not ended (no result screen)";
    bool won = is->second == "win";
    // For example, "is": "win" with gameResult false gives "the level was lost"; a match gives the
    // empty text.
    if (ctrl->gameResult != won) return std::string("the level was ") + (ctrl->gameResult ? "won" : "lost");
    return "";
  });
}
