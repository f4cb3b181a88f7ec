/*
 * Calls a configured operation on its target, or does nothing when either is gone.
 */
#include "platform/event/ConfiguredCallRunner.h"

#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

void ConfiguredCallRunner::Run(const ConfiguredCall& call, std::optional<bool> invokedValue) {
  Component* target = call.target.Get();
  if (!target || !call.op) return;
  if (call.op->arg == ArgKind::Bool && std::holds_alternative<std::monostate>(call.arg)) {
    // When no value was invoked, the operation gets false.
    call.op->call(*target, Arg(invokedValue.value_or(false)));
    return;
  }
  call.op->call(*target, call.arg);
}

} // namespace platform
