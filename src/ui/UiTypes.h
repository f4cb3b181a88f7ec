#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the user-interface framework's component types.
class UiTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
