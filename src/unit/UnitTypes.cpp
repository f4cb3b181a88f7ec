#include "unit/UnitTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "unit/BaseMovement.h"
#include "unit/UnitAnimation.h"
#include "unit/UnitAudioCtrl.h"
#include "unit/UnitMovement.h"

void UnitTypes::Register(platform::TypeRegistry& types) {
  types.Add<BaseMovement>();
  types.Add<UnitMovement>();
  types.Add<UnitAnimation>();
  types.Add<UnitAudioCtrl>();
}
