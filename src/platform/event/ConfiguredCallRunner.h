#pragma once
// Private to its folder: only the sources beside it include it.
#include <optional>

#include "platform/event/Listener.h"

namespace platform {

/// Runs one configured call; a call without a constant takes the invoked bool when it has one.
class ConfiguredCallRunner {
public:
  static void Run(const ConfiguredCall& call, std::optional<bool> invokedValue);
};

} // namespace platform
