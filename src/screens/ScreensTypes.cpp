/*
 * Hands the component classes of the game's screens to the platform's type registry in one call.
 * It only makes the types known and creates no screen.
 */
#include "screens/ScreensTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "screens/AdsPanel.h"
#include "screens/ChapterItem.h"
#include "screens/ChapterPanel.h"
#include "screens/CurueItem.h"
#include "screens/CuruePanel.h"
#include "screens/JoinQQ.h"
#include "screens/LevelItem.h"
#include "screens/LevelPanel.h"
#include "screens/LoadingPanel.h"
#include "screens/MoreGamesRow.h"
#include "screens/PausePanel.h"
#include "screens/PlayKeys.h"
#include "screens/PlayPanel.h"
#include "screens/RateUsPanel.h"
#include "screens/ResultPanel.h"
#include "screens/StartPanel.h"
#include "screens/StoryPanel.h"
#include "screens/Test.h"
#include "screens/TipPanel.h"
#include "screens/TovuGameItem.h"

// The list has one entry for each component header included above, so a new component takes two
// edits here: its include and its Add. OutcomeCheck is no component and is absent for that reason;
// it joins the replay runner through its own Add.
void ScreensTypes::Register(platform::TypeRegistry& types) {
  types.Add<StartPanel>();
  types.Add<StoryPanel>();
  types.Add<LoadingPanel>();
  types.Add<ChapterPanel>();
  types.Add<ChapterItem>();
  types.Add<LevelPanel>();
  types.Add<LevelItem>();
  types.Add<PlayPanel>();
  types.Add<PausePanel>();
  types.Add<ResultPanel>();
  types.Add<TipPanel>();
  types.Add<AdsPanel>();
  types.Add<TovuGameItem>();
  types.Add<MoreGamesRow>();
  types.Add<RateUsPanel>();
  types.Add<JoinQQ>();
  types.Add<CuruePanel>();
  types.Add<CurueItem>();
  types.Add<Test>();
  types.Add<PlayKeys>();
}
