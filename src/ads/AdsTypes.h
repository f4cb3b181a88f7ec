#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the ad components.
class AdsTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
