/*
 * Gives side-sensitive triggers their shared fields and measures the collider box once.
 */
#include "scripting/TriggerSideBase.h"

#include "core/TriggerSide.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerSideBase::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerSideBase>("TriggerSideBase", &TriggerBase::StaticType())
          .Field<&TriggerSideBase::triggerLayer>("triggerLayer")
          .Field<&TriggerSideBase::triggerDirection>("triggerDirection")
          .Field<&TriggerSideBase::heightWidth>("heightWidth")
          .Field<&TriggerSideBase::widthHeight>("widthHeight")
          .Build();
  return info;
}

TriggerSideBase::~TriggerSideBase() = default;

// Runs from TriggerBase::Start, replacing any configured ratios; a box of width 2 and height 1
// gives heightWidth 0.5 and widthHeight 2.
void TriggerSideBase::InitTrigger() { TriggerSide::Proportions(*gameObject(), heightWidth, widthHeight); }
