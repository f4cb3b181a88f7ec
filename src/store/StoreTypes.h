#pragma once

namespace platform {
class TypeRegistry;
}

/// The store builds' services: start-up gate, anti-addiction, sharing and screenshots.
struct StoreTypes {
  static void Register(platform::TypeRegistry& types);
};
