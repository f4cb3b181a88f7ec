/*
 * Handles the end of a contact, solid or overlapping, by testing the other object's layer and
 * passing a match to TriggerBase's OnTrigger.
 */
#include "scripting/TriggerCollisionExit.h"

#include "core/UtilLayers.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerCollisionExit::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCollisionExit>("TriggerCollisionExit", &TriggerBase::StaticType())
          .Field<&TriggerCollisionExit::triggerLayer>("triggerLayer")
          .Build();
  return info;
}

void TriggerCollisionExit::OnCollisionExit2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  platform::Log::Error("collision exit 2d " + o->name());
  // Departures are not merged: two matching objects, each leaving once, give two OnTrigger calls,
  // held back only by the conditions and triggerMaxCount.
  if (UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) OnTrigger();
}

void TriggerCollisionExit::OnTriggerExit2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  platform::Log::Error("collider2D exit 2d " + o->name());
  if (UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) OnTrigger();
}
