#pragma once
#include <filesystem>
#include <string>

#include "platform/object/Component.h"

/// Designer's aid (debug builds, or --debug): when the running level's file changes on disk,
/// the level is loaded again in place of the old one, the player back at its start. A file that
/// no longer loads leaves the old level running and the error is shown and kept in `lastError`.
class LevelHotReload : public platform::Component {
  TF_COMPONENT(LevelHotReload)
public:
  float checkInterval = 0.5f; ///< seconds between looks at the file
  std::string lastError;      ///< why the last change could not be loaded; empty once one loads

  void Update() override;

private:
  void Reload(const std::string& levelName);

  float waited_ = 0;
  std::string watched_;                     ///< the level whose file is watched
  std::filesystem::file_time_type stamp_{}; ///< its file's time when last loaded
};
