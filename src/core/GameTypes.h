#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the component types of every game folder with the runtime's factory.
class GameTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
