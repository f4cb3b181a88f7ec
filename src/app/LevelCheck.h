#pragma once
#include <string>

#include "platform/runtime/RuntimeOptions.h"

/// `trickfall --check-levels`: every level of the catalogue that exists is loaded headless and
/// its replays (tests/levels/<level name>/*.json) are played, each on a fresh runtime and store.
class LevelCheck {
public:
  LevelCheck(platform::RuntimeOptions options, std::string replayDir)
      : options_(std::move(options)), replayDir_(std::move(replayDir)) {}
  /// Prints one line per level and "N passed, M failed, K skipped"; the exit code (1 on any failure).
  int Run();
  /// Plays one replay on `levelName` in a fresh runtime; "" when it holds, else why not.
  std::string Play(const std::string& levelName, const std::string& replayFile);

private:
  std::string CheckLevel(const std::string& levelName, int& replays);

  platform::RuntimeOptions options_;
  std::string replayDir_;
};
