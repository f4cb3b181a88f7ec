/*
 * Passes one registry through the registration functions of the game's folders, core first; a
 * component type added to a folder belongs in that folder's function, not here.
 */
#include "core/GameTypes.h"

#include "ads/AdsTypes.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "platform/reflect/TypeRegistry.h"
#include "screens/ScreensTypes.h"
#include "scripting/ScriptingTypes.h"
#include "store/StoreTypes.h"
#include "ui/UiTypes.h"
#include "unit/UnitTypes.h"

void GameTypes::Register(platform::TypeRegistry& types) {
  CoreTypes::Register(types);
  AudioTypes::Register(types);
  AdsTypes::Register(types);
  UnitTypes::Register(types);
  UiTypes::Register(types);
  ScreensTypes::Register(types);
  ScriptingTypes::Register(types);
  StoreTypes::Register(types);
}
