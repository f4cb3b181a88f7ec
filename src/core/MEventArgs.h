#pragma once
#include <any>
#include <vector>

namespace TovuEvent {

/// The arguments of a pushed event.
struct MEventArgs {
  const std::vector<std::any>* args = nullptr; ///< the pusher's array, not copied; may be absent
};

} // namespace TovuEvent
