#pragma once

namespace platform {
class TypeRegistry;
}

/// Registers the level scripting's component types: triggers, conditions and events.
class ScriptingTypes {
public:
  static void Register(platform::TypeRegistry& types);
};
