/*
 * Fires on contact from one chosen side: each callback filters by layer, works out the side
 * through TriggerSide and calls OnTrigger on a match with triggerDirection.
 */
#include "scripting/TriggerCollisionAdv.h"

#include "core/TriggerSide.h"
#include "core/UtilLayers.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerCollisionAdv::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCollisionAdv>("TriggerCollisionAdv", &TriggerSideBase::StaticType()).Build();
  return info;
}

void TriggerCollisionAdv::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  platform::Log::Error("collider2d " + o->name());
  if (!UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  // The side comes from both objects and the box proportions that InitTrigger measured at start.
  ETriggerDirection side = TriggerSide::Entered(*gameObject(), *o, widthHeight, heightWidth);
  if (side == triggerDirection) OnTrigger();
}

void TriggerCollisionAdv::OnCollisionEnter2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  platform::Log::Error("Collision2D " + o->name());
  if (!UtilLayers::IsInLayerMask(o->layer(), triggerLayer)) return;
  // The contact itself is enough here, so the proportions play no part.
  ETriggerDirection side = TriggerSide::Touched(contact);
  if (side == triggerDirection) OnTrigger();
}
