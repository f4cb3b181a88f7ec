/*
 * Declares a listener whose callbacks do no work themselves but post it to the queue given at
 * construction.
 */
#pragma once
#include <cstdint>

#include "platform/host/AdListener.h"

namespace platform {
class MainThreadQueue;
}

/// Hands the Tencent reports of one rewarded video to the frame thread.
class RewardVideoADListener final : public platform::AdListener {
public:
  RewardVideoADListener(platform::MainThreadQueue& frame, std::uint64_t video) : frame_(frame), video_(video) {}

  void OnAdLoaded() override;
  void OnVideoCached() override;
  void OnAdShown() override;
  void OnAdExposured() override;
  void OnRewarded(bool verified, int amount, const std::string& name) override;
  void OnAdClicked() override;
  void OnVideoCompleted() override;
  void OnAdClosed() override;
  void OnError(const platform::AdError& error) override;

private:
  void LogOnFrame(const char* line, bool error = false);

  // Held by reference: the queue must outlive this listener.
  platform::MainThreadQueue& frame_;
  // Copied into the load and reward posts, so GdtSDK can tell which load they belong to.
  std::uint64_t video_;
};
