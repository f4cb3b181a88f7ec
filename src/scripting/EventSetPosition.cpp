/*
 * Places an object on a marker, using the marker's world position at the moment of the call. A
 * given object is simply moved; without one the player unit is looked up and its vertical speed is
 * cleared as well.
 */
#include "scripting/EventSetPosition.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "scripting/PlayerUnit.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& EventSetPosition::StaticType() {
  using Self = EventSetPosition;
  static const platform::TypeInfo info =
      platform::TypeBuilder<Self>("EventSetPosition", &Component::StaticType())
          .Field<&Self::targetTsf>("targetTsf")
          .Op<static_cast<void (Self::*)()>(&Self::SetPosition)>("SetPosition")
          .Op<static_cast<void (Self::*)(platform::GameObject*)>(&Self::SetPosition)>("SetPosition")
          .Check<&EventSetPosition::CheckConfig>()
          .Build();
  return info;
}

void EventSetPosition::CheckConfig(platform::ConfigCheck& check) const { check.Present("targetTsf", targetTsf); }

void EventSetPosition::SetPosition(platform::GameObject* tsf) {
  platform::GameObject* marker = targetTsf.Get();
  if (!marker) return; // destroyed during play
  if (tsf) {
    // Only the position changes here: a body on the given object keeps its velocity.
    tsf->SetPosition(marker->position());
    return;
  }
  UnitMovement* unit = PlayerUnit::Get("EventSetPosition.SetPosition");
  if (!unit) return;
  unit->gameObject()->SetPosition(marker->position());
  // Clears y alone: (4, -9) becomes (4, 0), so the player keeps its run but not the speed of the
  // fall. A unit without a body is just moved.
  if (platform::Rigidbody2D* rig = unit->Rig()) rig->SetVelocity({rig->velocity().x, 0});
}
