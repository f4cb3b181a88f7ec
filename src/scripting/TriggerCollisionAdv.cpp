#include "scripting/TriggerCollisionAdv.h"

#include "core/Util.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"
#include "scripting/TriggerSide.h"

const platform::TypeInfo& TriggerCollisionAdv::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCollisionAdv>("TriggerCollisionAdv", &TriggerBase::StaticType())
          .Field<&TriggerCollisionAdv::triggerLayer>("triggerLayer")
          .Field<&TriggerCollisionAdv::triggerDirection>("triggerDirection")
          .Field<&TriggerCollisionAdv::heightWidth>("heightWidth")
          .Field<&TriggerCollisionAdv::widthHeight>("widthHeight")
          .Build();
  return info;
}

void TriggerCollisionAdv::InitTrigger() { TriggerSide::Proportions(*gameObject(), heightWidth, widthHeight); }

void TriggerCollisionAdv::OnTriggerEnter2D(platform::Collider2D& other) {
  platform::GameObject* o = other.gameObject();
  platform::Log::Error("collider2d " + o->name());
  if (!Util::IsInLayerMask(o->layer(), triggerLayer)) return;
  ETriggerDirection side = TriggerSide::FromPositions(gameObject()->position(), o->position(), widthHeight, heightWidth);
  if (side != ETriggerDirection::None) platform::Log::Info("Hit From " + TriggerSide::LogName(side));
  if (side == triggerDirection) OnTrigger();
}

void TriggerCollisionAdv::OnCollisionEnter2D(const platform::Collision2D& contact) {
  platform::GameObject* o = contact.gameObject;
  platform::Log::Error("Collision2D " + o->name());
  if (!Util::IsInLayerMask(o->layer(), triggerLayer)) return;
  ETriggerDirection side =
      contact.contacts.empty() ? ETriggerDirection::None : TriggerSide::FromNormal(contact.contacts.front().normal);
  switch (side) {
    case ETriggerDirection::Top: platform::Log::Info("++++++++++++++从上方碰撞"); break;
    case ETriggerDirection::Bottom: platform::Log::Info("++++++++++++++从下方碰撞"); break;
    case ETriggerDirection::Left: platform::Log::Info("++++++++++++++从左边碰撞"); break;
    case ETriggerDirection::Right: platform::Log::Info("++++++++++++++从右边碰撞"); break;
    case ETriggerDirection::None: break;
  }
  if (side == triggerDirection) OnTrigger();
}
