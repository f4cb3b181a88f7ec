/*
 * Pairs a component's enable and disable with a hold and a release of the runtime's clock, naming
 * itself as the holder.
 */
#include "platform/time/ClockHold.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

namespace platform {

const TypeInfo& ClockHold::StaticType() {
  static const TypeInfo info = TypeBuilder<ClockHold>("ClockHold", &Component::StaticType()).Build();
  return info;
}

void ClockHold::OnEnable() { Runtime::Current().HoldClock(this, true); }

void ClockHold::OnDisable() { Runtime::Current().HoldClock(this, false); }

} // namespace platform
