#pragma once
#include <functional>

#include "core/Event.h"
#include "platform/event/Listener.h"

namespace TovuEvent {

/// A handler of the bus; two handlers are equal when they name the same receiver and operation.
struct EventHandler {
  platform::ListenerKey key;                                 ///< receiver and operation
  std::function<void(platform::Object*, const Event&)> call; ///< the call

  template <class C>
  static EventHandler Of(C* receiver, void (C::*method)(platform::Object*, const Event&)) {
    return {platform::ListenerKey::Of(receiver, method),
            [receiver, method](platform::Object* sender, const Event& e) { (receiver->*method)(sender, e); }};
  }
  bool operator==(const EventHandler& o) const { return key == o.key; }
};

} // namespace TovuEvent
