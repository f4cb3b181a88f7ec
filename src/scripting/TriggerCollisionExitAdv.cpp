/*
 * Fires when another object departs by one chosen side; both exit callbacks log the name and share
 * Exited, which filters by layer, works out the side and compares it.
 */
#include "scripting/TriggerCollisionExitAdv.h"

#include "core/TriggerSide.h"
#include "core/UtilLayers.h"
#include "platform/log/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerCollisionExitAdv::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCollisionExitAdv>("TriggerCollisionExitAdv", &TriggerSideBase::StaticType()).Build();
  return info;
}

void TriggerCollisionExitAdv::OnTriggerExit2D(platform::Collider2D& other) {
  platform::Log::Error("collider2d " + other.gameObject()->name());
  Exited(*other.gameObject());
}

void TriggerCollisionExitAdv::OnCollisionExit2D(const platform::Collision2D& contact) {
  platform::Log::Error("Collision2D " + contact.gameObject->name());
  Exited(*contact.gameObject);
}

void TriggerCollisionExitAdv::Exited(platform::GameObject& other) {
  if (!UtilLayers::IsInLayerMask(other.layer(), triggerLayer)) return;
  // The two ratios are plain floats and a swap would compile: FromPositions takes widthHeight
  // first, while Proportions takes heightWidth first.
  ETriggerDirection side =
      TriggerSide::FromPositions(gameObject()->position(), other.position(), widthHeight, heightWidth);
  // LogName is empty for None, so an undecided side is left out of the log.
  if (side != ETriggerDirection::None) platform::Log::Info("exit From " + TriggerSide::LogName(side));
  if (side == triggerDirection) OnTrigger();
}
