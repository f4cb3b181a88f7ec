#pragma once
// Private to its folder: only the sources beside it include it.
#include <functional>

namespace platform {

/// The value side of a tween, independent of timing.
/// Progress 0 is the captured start and 1 the end; eases and incremental loops go beyond.
struct TweenTrack {
  std::function<void()> capture;    ///< reads the start value from the target
  std::function<void(float)> apply; ///< writes the value at a progress
  std::function<float()> length;    ///< size of the change, for speed-based durations
};

} // namespace platform
