#pragma once
#include "platform/reflect/ValueType.h"
#include "scripting/TriggerBase.h"

/// Fires when another body stops touching it, or another collider leaves its area, on a chosen layer.
class TriggerCollisionExit : public TriggerBase {
  TF_COMPONENT(TriggerCollisionExit)
public:
  platform::LayerMask triggerLayer; ///< layers that set it off

  void OnCollisionExit2D(const platform::Collision2D& contact) override;
  void OnTriggerExit2D(platform::Collider2D& other) override;
};
