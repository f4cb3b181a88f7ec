/*
 * Hands the configured shape to the game controller, which carries out the change. An unset or
 * destroyed c2d is passed on as null, leaving that case to ChangeBoundingShapeCollider.
 */
#include "scripting/EventChangeBoundCollider.h"

#include "core/GameCtrl.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventChangeBoundCollider::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventChangeBoundCollider>("EventChangeBoundCollider", &Component::StaticType())
          .Field<&EventChangeBoundCollider::c2d>("c2d")
          .Op<&EventChangeBoundCollider::ChangeBoundCollider>("ChangeBoundCollider")
          .Build();
  return info;
}

void EventChangeBoundCollider::ChangeBoundCollider() { GameCtrl::Instance()->ChangeBoundingShapCollider(c2d.Get()); }
