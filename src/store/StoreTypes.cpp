/*
 * Enters the store components in the registry passed in; a new component of this group needs its
 * own line here to be registered.
 */
#include "store/StoreTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "store/HYKBFcm.h"
#include "store/HYKBManager.h"
#include "store/HYKBManagerTrigger.h"
#include "store/KBUpdatePanel.h"
#include "store/ScreenShot.h"
#include "store/Share.h"

void StoreTypes::Register(platform::TypeRegistry& types) {
  types.Add<HYKBManager>();
  types.Add<HYKBManagerTrigger>();
  types.Add<KBUpdatePanel>();
  types.Add<HYKBFcm>();
  types.Add<Share>();
  types.Add<ScreenShot>();
}
