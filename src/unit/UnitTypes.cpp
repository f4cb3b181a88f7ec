/*
 * Makes the unit section's component classes known to a type registry, with one templated Add call
 * for each, so a class needs both its include and its Add line here. No state is kept; what gets
 * registered stays with the registry passed in.
 */
#include "unit/UnitTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "unit/AdjustPosition.h"
#include "unit/BaseMovement.h"
#include "unit/ChainFall.h"
#include "unit/ChaseMovement.h"
#include "unit/DragObjectAdvance.h"
#include "unit/DragObjectAdvanceMinY.h"
#include "unit/DragObjectX.h"
#include "unit/DragObjectY.h"
#include "unit/GizmosSphere.h"
#include "unit/HideOnRelease.h"
#include "unit/HideOnStart.h"
#include "unit/ObjectMovement.h"
#include "unit/Pipe.h"
#include "unit/PushPlatform.h"
#include "unit/Spring.h"
#include "unit/Switch.h"
#include "unit/TapPlatform.h"
#include "unit/TestLv.h"
#include "unit/TriggerPipe.h"
#include "unit/UnitAnimation.h"
#include "unit/UnitAudioCtrl.h"
#include "unit/UnitMovement.h"

// Call it before loading a scene that holds these components, as PromotionLookTest does when it
// runs the sections' Register functions ahead of LoadScene.
void UnitTypes::Register(platform::TypeRegistry& types) {
  types.Add<BaseMovement>();
  types.Add<UnitMovement>();
  types.Add<UnitAnimation>();
  types.Add<UnitAudioCtrl>();
  types.Add<Spring>();
  types.Add<Pipe>();
  types.Add<TriggerPipe>();
  types.Add<Switch>();
  types.Add<TapPlatform>();
  types.Add<ChainFall>();
  types.Add<PushPlatform>();
  types.Add<ObjectMovement>();
  types.Add<ChaseMovement>();
  types.Add<DragObjectAdvance>();
  types.Add<DragObjectX>();
  types.Add<DragObjectY>();
  types.Add<DragObjectAdvanceMinY>();
  types.Add<AdjustPosition>();
  types.Add<HideOnStart>();
  types.Add<HideOnRelease>();
  types.Add<GizmosSphere>();
  types.Add<TestLv>();
}
