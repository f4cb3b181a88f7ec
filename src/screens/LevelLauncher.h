#pragma once
#include <string>

/// Starts a level of the catalogue by name, the way the level screen does.
class LevelLauncher {
public:
  /// Loads `levelName` through the game controller and shows the play screen; false (logged)
  /// when the catalogue has no such level or it could not be set up.
  static bool Launch(const std::string& levelName);
};
