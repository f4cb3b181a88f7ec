/*
 * Enters the level-script components into the type registry, one Add call per type. The conditions
 * come first, then the triggers, then the events. Including a header does not register its type,
 * so a new component needs both the include and a line in Register.
 */
#include "scripting/ScriptingTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "scripting/BaseCondition.h"
#include "scripting/ConditionActive.h"
#include "scripting/EventAddForce.h"
#include "scripting/EventAddHandGameobject.h"
#include "scripting/EventAddRotation.h"
#include "scripting/EventAdjustPos.h"
#include "scripting/EventChangeBoundCollider.h"
#include "scripting/EventFollowPos.h"
#include "scripting/EventHandleButtonCtrl.h"
#include "scripting/EventMoveAdd.h"
#include "scripting/EventMoveAddLimit.h"
#include "scripting/EventMoveTo.h"
#include "scripting/EventPlayAudio.h"
#include "scripting/EventResult.h"
#include "scripting/EventRotation.h"
#include "scripting/EventSetMapColor.h"
#include "scripting/EventSetParent.h"
#include "scripting/EventSetPosition.h"
#include "scripting/EventSetRigidbody.h"
#include "scripting/EventSetSpriteListColor.h"
#include "scripting/EventShowFor.h"
#include "scripting/EventTweenPath.h"
#include "scripting/EventTweenPosition.h"
#include "scripting/EventTweenScale.h"
#include "scripting/TriggerBase.h"
#include "scripting/TriggerCollision.h"
#include "scripting/TriggerCollisionAdv.h"
#include "scripting/TriggerCollisionExit.h"
#include "scripting/TriggerCollisionExitAdv.h"
#include "scripting/TriggerCounter.h"
#include "scripting/TriggerMoveRightBtnUp.h"
#include "scripting/TriggerOnMouseDown.h"
#include "scripting/TriggerOnMouseUp.h"
#include "scripting/TriggerOnStart.h"

// The registry belongs to the caller and is only filled here. The type is passed as a template
// argument, so a misspelt or missing class stops the build instead of failing when a level loads.
void ScriptingTypes::Register(platform::TypeRegistry& types) {
  types.Add<BaseCondition>();
  types.Add<ConditionActive>();
  types.Add<TriggerBase>();
  // A plain trigger and its Adv partner are separate types with a line each; adding one does not
  // bring in the other.
  types.Add<TriggerCollision>();
  types.Add<TriggerCollisionAdv>();
  types.Add<TriggerCollisionExit>();
  types.Add<TriggerCollisionExitAdv>();
  types.Add<TriggerCounter>();
  types.Add<TriggerMoveRightBtnUp>();
  types.Add<TriggerOnMouseDown>();
  types.Add<TriggerOnMouseUp>();
  types.Add<TriggerOnStart>();
  // The events start here, with those that move, tween or turn an object ahead of the more varied
  // ones.
  types.Add<EventMoveAdd>();
  types.Add<EventMoveAddLimit>();
  types.Add<EventMoveTo>();
  types.Add<EventTweenPosition>();
  types.Add<EventTweenPath>();
  types.Add<EventTweenScale>();
  types.Add<EventRotation>();
  types.Add<EventAddRotation>();
  types.Add<EventAddForce>();
  types.Add<EventFollowPos>();
  types.Add<EventAdjustPos>();
  types.Add<EventSetPosition>();
  types.Add<EventResult>();
  types.Add<EventPlayAudio>();
  types.Add<EventSetRigidbody>();
  types.Add<EventShowFor>();
  types.Add<EventSetParent>();
  types.Add<EventSetMapColor>();
  types.Add<EventSetSpriteListColor>();
  types.Add<EventChangeBoundCollider>();
  types.Add<EventAddHandGameobject>();
  types.Add<EventHandleButtonCtrl>();
}
