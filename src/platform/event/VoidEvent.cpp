#include "platform/event/VoidEvent.h"

#include "platform/event/ConfiguredCallRunner.h"

namespace platform {

void VoidEvent::RemoveListener(ListenerKey key) {
  for (auto it = runtime_.rbegin(); it != runtime_.rend(); ++it) {
    if (!(it->key == key)) continue;
    runtime_.erase(std::next(it).base());
    return;
  }
}

void VoidEvent::Invoke() const {
  // Copies keep the list stable while listeners add or remove others.
  auto calls = configured;
  for (const ConfiguredCall& call : calls) ConfiguredCallRunner::Run(call, std::nullopt);
  auto listeners = runtime_;
  for (const Entry& e : listeners) e.call();
}

} // namespace platform
