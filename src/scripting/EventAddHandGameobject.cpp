#include "scripting/EventAddHandGameobject.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "scripting/PlayerUnit.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& EventAddHandGameobject::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAddHandGameobject>("EventAddHandGameobject", &Component::StaticType())
          .Field<&EventAddHandGameobject::handObj>("handObj")
          .Op<&EventAddHandGameobject::AddGameObject>("AddGameObject")
          .Op<&EventAddHandGameobject::RemoveGameObject>("RemoveGameObject")
          .Build();
  return info;
}

void EventAddHandGameobject::AddGameObject() {
  if (!handObj) {
    platform::Log::Error("EventAddHandGameobject on " + gameObject()->name() + ": handObj is missing");
    return;
  }
  if (UnitMovement* unit = PlayerUnit::Get("EventAddHandGameobject.AddGameObject")) unit->AddHandObject(handObj.Get());
}

void EventAddHandGameobject::RemoveGameObject() {
  if (UnitMovement* unit = PlayerUnit::Get("EventAddHandGameobject.RemoveGameObject")) unit->RemoveHandObject();
}
