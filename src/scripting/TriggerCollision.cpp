/*
 * Turns physics contacts into firings: both callbacks take the other object's layer, test it
 * against triggerLayer and hand a match to TriggerBase's OnTrigger.
 */
#include "scripting/TriggerCollision.h"

#include "core/UtilLayers.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerCollision::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCollision>("TriggerCollision", &TriggerBase::StaticType())
          .Field<&TriggerCollision::triggerLayer>("triggerLayer")
          .Build();
  return info;
}

void TriggerCollision::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  platform::Log::Error("collider2d " + o->name());
  // The mask is tested before OnTrigger, so an object on another layer neither evaluates
  // conditions nor uses up a firing.
  if (UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) OnTrigger();
}

void TriggerCollision::OnCollisionEnter2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  platform::Log::Error("Collision2D " + o->name());
  if (UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) OnTrigger();
}
