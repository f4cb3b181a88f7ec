#pragma once
#include <string>

namespace platform {
class TypeRegistry;
}

/// Prints a component type's description: `trickfall --describe TYPE`.
class TypeListing {
public:
  /// False (and a message on stderr) when the type is unknown.
  static bool Print(const platform::TypeRegistry& types, const std::string& name);
};
