#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The game's log: information and error lines, switched on or off as a whole.
class Log {
public:
  static void Info(std::string_view line);
  static void Error(std::string_view line);
  /// An error the player must hear about (a broken settings file or level): written to standard
  /// error even while the log is off.
  static void UserError(std::string_view line);
  /// Switches the whole log (the game turns it on only in debug builds).
  static void SetEnabled(bool enabled);
  static bool enabled();
  /// Starts keeping every written line (text only, no decoration) for tests to read.
  static void StartCapture();
  static void StopCapture();
  /// Lines kept since StartCapture, oldest first.
  static std::vector<std::string> Captured();
  static void ClearCaptured();
  /// True when a captured line equals `line` exactly.
  static bool WasWritten(std::string_view line);
};

} // namespace platform
