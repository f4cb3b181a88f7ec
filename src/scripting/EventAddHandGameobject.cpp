/*
 * Passes hand-over requests from level script to the player's movement unit. Both operations look
 * the unit up again at each call, giving PlayerUnit::Get their own name, and do nothing when it
 * returns null.
 */
#include "scripting/EventAddHandGameobject.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "scripting/PlayerUnit.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& EventAddHandGameobject::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAddHandGameobject>("EventAddHandGameobject", &Component::StaticType())
          .Field<&EventAddHandGameobject::handObj>("handObj")
          .Op<&EventAddHandGameobject::AddGameObject>("AddGameObject")
          .Op<&EventAddHandGameobject::RemoveGameObject>("RemoveGameObject")
          .Check<&EventAddHandGameobject::CheckConfig>()
          .Build();
  return info;
}

void EventAddHandGameobject::CheckConfig(platform::ConfigCheck& check) const { check.Present("handObj", handObj); }

void EventAddHandGameobject::AddGameObject() {
  if (!handObj) return; // destroyed during play
  if (UnitMovement* unit = PlayerUnit::Get("EventAddHandGameobject.AddGameObject")) unit->AddHandObject(handObj.Get());
}

void EventAddHandGameobject::RemoveGameObject() {
  // No object is passed, so this cannot ask for the component's own handObj in particular to be
  // removed.
  if (UnitMovement* unit = PlayerUnit::Get("EventAddHandGameobject.RemoveGameObject")) unit->RemoveHandObject();
}
