#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the game core's component types.
class CoreTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
