#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the audio folder's component types.
class AudioTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
