#pragma once

namespace platform {

/// SIGTERM and SIGINT ask every run to end at its next frame, as closing the window does, so a
/// headless run stops cleanly (settings written, files closed) instead of waiting for SIGKILL.
class QuitSignal {
public:
  /// Catches both signals from now on.
  static void Install();
  static bool Raised();
  /// Forgets a caught signal (tests).
  static void Clear();
};

} // namespace platform
