/*
 * Moves an object to another parent without shifting it in the world. Both operations choose the
 * child alike, the given object or else the player unit, and differ only in the parent they hand
 * over.
 */
#include "scripting/EventSetParent.h"

#include "platform/reflect/TypeInfo.h"
#include "scripting/PlayerUnit.h"

const platform::TypeInfo& EventSetParent::StaticType() {
  using Self = EventSetParent;
  static const platform::TypeInfo info =
      platform::TypeBuilder<Self>("EventSetParent", &Component::StaticType())
          .Field<&Self::parentTsf>("parentTsf")
          .Op<static_cast<void (Self::*)()>(&Self::SetParent)>("SetParent")
          .Op<static_cast<void (Self::*)(platform::GameObject*)>(&Self::SetParent)>("SetParent")
          .Op<static_cast<void (Self::*)()>(&Self::SetParentNull)>("SetParentNull")
          .Op<static_cast<void (Self::*)(platform::GameObject*)>(&Self::SetParentNull)>("SetParentNull")
          .Build();
  return info;
}

void EventSetParent::SetParent(platform::GameObject* targetTsf) {
  platform::GameObject* child = targetTsf ? targetTsf : PlayerUnit::Object("EventSetParent.SetParent");
  // An empty parentTsf passes null, which has the same effect as SetParentNull. The child is null
  // only when there is no player unit, and PlayerUnit has logged that by then.
  if (child) child->SetParent(parentTsf.Get(), true);
}

void EventSetParent::SetParentNull(platform::GameObject* targetTsf) {
  platform::GameObject* child = targetTsf ? targetTsf : PlayerUnit::Object("EventSetParent.SetParentNull");
  if (child) child->SetParent(nullptr, true);
}
