#pragma once
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform {

class Runtime;

/// A scene loading in the background; it replaces the loaded scene once allowed.
struct SceneLoad {
  std::string name;                 ///< scene name ("Main")
  bool allowSceneActivation = true; ///< false holds the switch back until set
  float progress = 0;               ///< 0.9 while held, 1 when done
  bool isDone = false;              ///< the new scene is loaded and active
  std::string error;                ///< set when the scene could not be loaded
};

/// Loads scenes "Scenes/<name>": at once, or in the background with held activation.
class SceneLoader {
public:
  explicit SceneLoader(Runtime& runtime) : runtime_(runtime) {}
  /// Replaces the loaded scene (except objects marked to survive) now; the error text if it fails.
  Result<bool> LoadScene(std::string_view name);
  /// Starts a background load; the handle reports progress and completion.
  std::shared_ptr<SceneLoad> LoadSceneAsync(std::string_view name);
  /// Advances background loads; called once per frame.
  void Update();

private:
  Runtime& runtime_;
  std::shared_ptr<SceneLoad> pending_;
  bool prepared_ = false;
};

} // namespace platform
