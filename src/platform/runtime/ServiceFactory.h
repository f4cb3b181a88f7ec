#pragma once
// Private to its folder: only the sources beside it include it.

namespace platform {

class Runtime;

/// Adds the runtime's services (input, physics, tweens, audio, rendering…) in frame order.
class ServiceFactory {
public:
  static void AddServices(Runtime& runtime);
};

} // namespace platform
