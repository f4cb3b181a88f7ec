#pragma once

namespace platform {
class TypeRegistry;
}

/// The game's screens and their items.
struct ScreensTypes {
  static void Register(platform::TypeRegistry& types);
};
