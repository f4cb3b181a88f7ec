#pragma once
#include <string>

#include "platform/replay/ReplayScript.h"
#include "platform/runtime/RuntimeOptions.h"

/// `trickfall --check-levels`: every level of the catalogue that exists is loaded headless and
/// its replays (tests/levels/<level name>/*.json) are played, each on a fresh runtime and store.
/// A chapter 1 level fails without a resource, without `win.json`, or with traps but no `lose_*.json`.
/// The winning run must also win when played a little off (`ReplayVariant::Slack`).
class LevelCheck {
public:
  /// Of the slack variants of a winning run, how many must still win.
  static constexpr int kSlackWins = 4;
  /// The chapter whose every level must exist, win, and lose to each trap; the others may be placeholders.
  static constexpr int kBuiltChapter = 1;

  /// `only`: check just this level (empty: every level).
  LevelCheck(platform::RuntimeOptions options, std::string replayDir, std::string only = {})
      : options_(std::move(options)), replayDir_(std::move(replayDir)), only_(std::move(only)) {}
  /// Prints one line per level and "N passed, M failed, K skipped"; the exit code (1 on any failure).
  int Run();
  /// Plays one replay on `levelName` in a fresh runtime; "" when it holds, else why not.
  std::string Play(const std::string& levelName, const std::string& replayFile);

private:
  std::string Play(const std::string& levelName, const platform::ReplayScript& script, const std::string& file);
  /// `hasTrap`: the level needs a losing replay too.
  std::string CheckLevel(const std::string& levelName, bool hasTrap, int& replays, std::string& summary);
  /// Plays the slack variants of the winning run; "" when enough win. `summary`: "slack 5/5".
  std::string CheckSlack(const std::string& levelName, const std::string& winFile, std::string& summary);

  platform::RuntimeOptions options_;
  std::string replayDir_;
  std::string only_;
};
