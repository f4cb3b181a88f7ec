/*
 * Runs the configured calls first, then run-time listeners in the order added.
 */
#include "platform/event/BoolEvent.h"

#include "platform/event/ConfiguredCallRunner.h"

namespace platform {

void BoolEvent::RemoveListener(ListenerKey key) {
  // Searches from the back, so a listener added twice loses only its latest entry.
  for (auto it = runtime_.rbegin(); it != runtime_.rend(); ++it) {
    if (!(it->key == key)) continue;
    runtime_.erase(std::next(it).base());
    return;
  }
}

void BoolEvent::Invoke(bool value) const {
  auto calls = configured;
  for (const ConfiguredCall& call : calls) ConfiguredCallRunner::Run(call, value);
  auto listeners = runtime_;
  for (const Entry& e : listeners) e.call(value);
}

} // namespace platform
