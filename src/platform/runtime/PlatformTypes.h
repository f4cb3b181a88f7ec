#pragma once
// Private to its folder: only the sources beside it include it.

namespace platform {

class TypeRegistry;

/// Registers the runtime's own component types (camera, sprites, bodies, UI…).
class PlatformTypes {
public:
  static void Register(TypeRegistry& types);
};

} // namespace platform
