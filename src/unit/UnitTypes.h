#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the component types of the player unit and the level mechanics.
class UnitTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
