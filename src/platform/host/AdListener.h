#pragma once
#include <string>

#include "platform/host/AdError.h"

namespace platform {

/// The reports of one ad, made by its network on the network's report thread
/// (`AdNetwork::reportsOnFrameThread`). A report that touches game state must first be
/// handed to the main thread.
class AdListener {
public:
  virtual ~AdListener() = default;
  virtual void OnAdLoaded() {}
  virtual void OnError(const AdError& /*error*/) {}
  /// A video ad's video is on the device and plays without waiting.
  virtual void OnVideoCached() {}
  virtual void OnAdShown() {}
  /// The ad was on screen long enough to count as seen.
  virtual void OnAdExposured() {}
  virtual void OnAdClicked() {}
  /// A click took the player out of the game (a store page opened).
  virtual void OnAdLeaveApp() {}
  virtual void OnVideoInit() {}
  virtual void OnVideoLoading() {}
  virtual void OnVideoStarted() {}
  virtual void OnVideoPaused() {}
  virtual void OnVideoCompleted() {}
  virtual void OnVideoError() {}
  /// The ad's own detail page opened over the game, or closed again.
  virtual void OnDetailPageShown() {}
  virtual void OnDetailPageClosed() {}
  /// The viewer earned the reward of a rewarded video; `name` and `amount` come from the slot.
  virtual void OnRewarded(bool /*verified*/, int /*amount*/, const std::string& /*name*/) {}
  virtual void OnAdClosed() {}
};

} // namespace platform
