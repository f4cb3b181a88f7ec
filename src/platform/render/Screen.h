#pragma once

namespace platform {

/// The size of the screen (window or off-screen target) in pixels.
class Screen {
public:
  static int width();
  static int height();
  /// Used by the window when it is resized, and by tests.
  static void SetSize(int width, int height);
};

} // namespace platform
