/*
 * Adds the core folder's component types to the registry that main passes on to lookups such as
 * TypeListing.
 */
#include "core/CoreTypes.h"

#include "core/EventManager.h"
#include "core/GameCamera.h"
#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "core/LevelHotReload.h"
#include "core/LogoPanel.h"
#include "core/Main.h"
#include "core/PoolManager.h"
#include "core/SceneryRow.h"
#include "core/SplashVideo.h"
#include "core/Target.h"
#include "platform/reflect/TypeRegistry.h"

// A new core component needs its own line here; without it, this function leaves the type unknown
// to the registry.
void CoreTypes::Register(platform::TypeRegistry& types) {
  types.Add<TovuEvent::EventManager>();
  types.Add<Main>();
  types.Add<GameCtrl>();
  types.Add<GameLevel>();
  types.Add<Target>();
  types.Add<SceneryRow>();
  types.Add<GameCamera>();
  types.Add<SplashVideo>();
  types.Add<LogoPanel>();
  types.Add<PoolManager>();
  types.Add<LevelHotReload>();
}
