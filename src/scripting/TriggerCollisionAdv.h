#pragma once
#include "core/ETriggerDirection.h"
#include "platform/reflect/ValueType.h"
#include "scripting/TriggerBase.h"

/// As TriggerCollision, and only when the other object comes from the chosen side.
class TriggerCollisionAdv : public TriggerBase {
  TF_COMPONENT(TriggerCollisionAdv)
public:
  platform::LayerMask triggerLayer;                            ///< layers that set it off
  ETriggerDirection triggerDirection = ETriggerDirection::None; ///< the side that counts
  float heightWidth = 1;                                       ///< box height ÷ width, taken at start
  float widthHeight = 1;                                       ///< box width ÷ height, taken at start

  void InitTrigger() override;
  void OnTriggerEnter2D(platform::Collider2D& other) override;
  void OnCollisionEnter2D(const platform::Collision2D& contact) override;
};
