#pragma once
#include "core/ETriggerDirection.h"
#include "platform/reflect/ValueType.h"
#include "scripting/TriggerBase.h"

/// Base of the triggers that count only one side: the layers, the side, and the box's proportions
/// that tell the sides apart.
class TriggerSideBase : public TriggerBase {
  TF_COMPONENT(TriggerSideBase)
public:
  platform::LayerMask triggerLayer;                             ///< layers that set it off
  ETriggerDirection triggerDirection = ETriggerDirection::None; ///< the side that counts
  float heightWidth = 1;                                        ///< box height ÷ width, taken at start
  float widthHeight = 1;                                        ///< box width ÷ height, taken at start

  ~TriggerSideBase() override = 0;

  void InitTrigger() override;
};
