#pragma once
// Private to its folder: only the sources beside it include it.

namespace platform {

/// Replay checks about what the host shows, for scripts that play through ads:
/// "adsSettled" waits (in real time) until the desktop ad networks have made every report they
/// owe, so the next frame hands them to the game however fast frames run; "promotion" ("is":
/// "rewarded", "interstitial" or "none", optional "secondsLeft") reads the promotion on top.
class HostReplayChecks {
public:
  static void Add();
};

} // namespace platform
