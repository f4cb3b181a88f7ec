#pragma once
#include "platform/reflect/ValueType.h"
#include "scripting/TriggerBase.h"

/// Fires when another collider enters its area, or another body starts touching it, on a chosen layer.
class TriggerCollision : public TriggerBase {
  TF_COMPONENT(TriggerCollision)
public:
  platform::LayerMask triggerLayer; ///< layers that set it off

  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(const platform::Collision2D& contact) override;
};
