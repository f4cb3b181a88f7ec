/*
 * Looks a level up by name, loads it through GameCtrl and swaps the start screen for the play
 * screen in the load callback. Chapters 1 to 5 are searched in order, so if a name occurs twice
 * the first match decides.
 */
#include "screens/LevelLauncher.h"

#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "platform/log/Log.h"
#include "screens/PlayPanel.h"
#include "screens/StartPanel.h"

bool LevelLauncher::Launch(const std::string& levelName) {
  GameCtrl* ctrl = GameCtrl::Instance();
  for (int chapter = 1; chapter <= 5; ++chapter) {
    for (const LevelData& level : *ctrl->GetChapterLevelBDList(chapter)) {
      if (level.levelName != levelName) continue;
      ctrl->LoadLevel(chapter, level.levelId, [ctrl] {
        if (StartPanel* start = ctrl->startPanel.Get()) start->Hide();
        if (PlayPanel* play = ctrl->playPanel.Get()) play->Show();
      });
      // A level that cannot be set up leaves the one before in place.
      return ctrl->curGameLevel && ctrl->curLevelData && ctrl->curLevelData->levelName == levelName;
    }
  }
  // Reached only when no chapter holds the name; a level that was found but not set up returns
  // false above without this message.
  platform::Log::UserError("no level \"" + levelName + "\" in the catalogue");
  return false;
}
