#pragma once
#include <cstdint>

namespace platform {

/// Game time: advances once per frame; physics advances in fixed steps.
class Time {
public:
  static constexpr float fixedDeltaTime = 0.02f;
  /// Seconds of game time since start, at the beginning of this frame.
  static double time();
  /// Duration of the current frame (the fixed step inside physics steps).
  static float deltaTime();
  static std::int64_t frameCount();
  /// True while game time stands still behind a screen or an ad (Runtime::HoldClock).
  static bool clockHeld();
  static int targetFrameRate();
  static void SetTargetFrameRate(int fps);
  /// Seconds since the process started, regardless of frames.
  static double realtimeSinceStartup();
};

} // namespace platform
