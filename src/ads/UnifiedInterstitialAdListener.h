/*
 * Declares the ad callbacks for one interstitial, each overriding the host's listener, along with
 * the queue reference and the id number that tie a report to its ad.
 */
#pragma once
#include <cstdint>

#include "platform/host/AdListener.h"

namespace platform {
class MainThreadQueue;
}

/// Hands the Tencent reports of one interstitial to the frame thread.
class UnifiedInterstitialAdListener final : public platform::AdListener {
public:
  UnifiedInterstitialAdListener(platform::MainThreadQueue& frame, std::uint64_t inter) : frame_(frame), inter_(inter) {}

  void OnAdLoaded() override;
  void OnError(const platform::AdError& error) override;
  void OnAdShown() override;
  void OnAdExposured() override;
  void OnAdClicked() override;
  void OnAdLeaveApp() override;
  void OnAdClosed() override;
  void OnVideoCached() override;
  void OnVideoInit() override;
  void OnVideoLoading() override;
  void OnVideoStarted() override;
  void OnVideoPaused() override;
  void OnVideoCompleted() override;
  void OnVideoError() override;
  void OnDetailPageShown() override;
  void OnDetailPageClosed() override;

private:
  // Takes the line by value, so the text does not depend on the caller's string.
  void LogOnFrame(std::string line, bool error = false);

  // Held by reference: the queue must outlive this listener.
  platform::MainThreadQueue& frame_;
  std::uint64_t inter_;
};
