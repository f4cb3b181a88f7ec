#pragma once
#include "core/ETriggerDirection.h"
#include "platform/reflect/ValueType.h"
#include "scripting/TriggerBase.h"

/// As TriggerCollisionExit, and only when the other object leaves by the chosen side.
class TriggerCollisionExitAdv : public TriggerBase {
  TF_COMPONENT(TriggerCollisionExitAdv)
public:
  platform::LayerMask triggerLayer;                            ///< layers that set it off
  ETriggerDirection triggerDirection = ETriggerDirection::None; ///< the side that counts
  float heightWidth = 1;                                       ///< box height ÷ width, taken at start
  float widthHeight = 1;                                       ///< box width ÷ height, taken at start

  void InitTrigger() override;
  void OnTriggerExit2D(platform::Collider2D& other) override;
  void OnCollisionExit2D(const platform::Collision2D& contact) override;

private:
  void Exited(platform::GameObject& other);
};
