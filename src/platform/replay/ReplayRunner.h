#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/replay/ReplayChecks.h"

namespace platform {

class GameObject;
class Input;
class Runtime;
struct ReplayScript;
struct ReplayStep;

/// How a replay ended: ok, or the first check that failed.
struct ReplayResult {
  bool ok = true;     ///< every check held up to the end frame
  int frame = 0;      ///< frame of the failure (0: the script could not be read)
  std::string reason; ///< what failed, naming the check
};

/// Plays an input script against the running game, one frame of 1/30 s at a time.
/// A script only gives input and reads state; it cannot call operations or write settings.
class ReplayRunner {
public:
  static constexpr float kFrameTime = 1.0f / 30.0f;
  /// Finds the screen point at the centre of a UI element; false when it has no place on screen.
  using ElementLocator = std::function<bool(GameObject& element, Vec2& screenCenter)>;

  explicit ReplayRunner(Runtime& runtime) : runtime_(runtime) {}

  ReplayResult RunFile(const std::string& file);
  /// Runs a script given as text; `fileName` names it in messages.
  ReplayResult RunText(std::string_view text, std::string_view fileName);
  /// Runs a script already read (checks of unknown kinds fail at frame 0).
  ReplayResult Run(const ReplayScript& script, std::string_view fileName = "script");

  /// Set by the UI so that "tap" can find its elements.
  static void SetElementLocator(ElementLocator locator);
  /// Called after every frame with its number (a designer's trace of a run).
  void SetFrameObserver(std::function<void(int frame)> observer) { observer_ = std::move(observer); }
  /// Adds a check kind for "expect" steps (the game's outcomes).
  static void AddCheckKind(std::string name, ReplayChecks::Check check) {
    ReplayChecks::Add(std::move(name), std::move(check));
  }

private:
  ReplayResult Play(const ReplayScript& script);
  /// Gives the step's input; returns "" or why it could not.
  std::string Give(Input& input, const ReplayStep& step, int frame);
  /// Why the script's touches cannot be played on this screen, or "".
  static std::string ScreenMismatch(const ReplayScript& script);

  struct Release {
    int frame;   ///< frame before which the pointer is lifted
    int pointer; ///< pointer id
    Vec2 at;     ///< where
  };

  Runtime& runtime_;
  std::vector<Release> releases_;
  std::function<void(int)> observer_;
};

} // namespace platform
