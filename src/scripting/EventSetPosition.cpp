#include "scripting/EventSetPosition.h"

#include "platform/log/Log.h"
#include "platform/physics/Rigidbody2D.h"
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
          .Build();
  return info;
}

void EventSetPosition::SetPosition(platform::GameObject* tsf) {
  platform::GameObject* marker = targetTsf.Get();
  if (!marker) {
    platform::Log::Error("EventSetPosition on " + gameObject()->name() + ": targetTsf is missing");
    return;
  }
  if (tsf) {
    tsf->SetPosition(marker->position());
    return;
  }
  UnitMovement* unit = PlayerUnit::Get("EventSetPosition.SetPosition");
  if (!unit) return;
  unit->gameObject()->SetPosition(marker->position());
  if (platform::Rigidbody2D* rig = unit->Rig()) rig->SetVelocity({rig->velocity().x, 0});
}
