#pragma once
// Private to its folder: only the sources beside it include it.

namespace platform {

/// How the desktop's house-ads network behaves.
struct HouseAdOptions {
  int loadMilliseconds = 600;       ///< how long a load takes, in real time
  bool failLoads = false;           ///< every load fails with "no fill" (to try the game's failure paths)
  float rewardSeconds = 5;          ///< game time a rewarded video runs before it grants the reward
  bool reportOnFrameThread = false; ///< hand reports to the frame thread, like SDKs that report there

  /// The defaults, changed by TRICKFALL_ADS_FAIL=1 and TRICKFALL_ADS_LOAD_MS=<milliseconds>.
  static HouseAdOptions FromEnvironment();
};

} // namespace platform
