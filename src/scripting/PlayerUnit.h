#pragma once

class UnitMovement;
namespace platform {
class GameObject;
}

/// The one player unit the game controller holds, as level script reaches it.
class PlayerUnit {
public:
  /// The unit, or null (with an error naming `who`) when the controller holds none.
  static UnitMovement* Get(const char* who);
  /// The unit's object, or null likewise.
  static platform::GameObject* Object(const char* who);
};
