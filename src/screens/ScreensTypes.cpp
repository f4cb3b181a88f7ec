#include "screens/ScreensTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "screens/ChapterItem.h"
#include "screens/ChapterPanel.h"
#include "screens/LevelItem.h"
#include "screens/LevelPanel.h"
#include "screens/LoadingPanel.h"
#include "screens/PausePanel.h"
#include "screens/PlayKeys.h"
#include "screens/PlayPanel.h"
#include "screens/ResultPanel.h"
#include "screens/StartPanel.h"
#include "screens/StoryPanel.h"
#include "screens/TipPanel.h"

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
  types.Add<PlayKeys>();
}
