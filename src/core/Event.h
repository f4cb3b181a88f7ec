#pragma once
#include <string>

#include "core/MEventArgs.h"

namespace platform {
class Object;
}

namespace TovuEvent {

/// What every handler of the bus receives.
struct Event {
  std::string type;                ///< the type it was pushed under
  platform::Object* obj = nullptr; ///< the sender given to PushEvent (may be absent)
  MEventArgs eventArgs;            ///< always present
};

} // namespace TovuEvent
