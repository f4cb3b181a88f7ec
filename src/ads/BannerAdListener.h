#pragma once
#include "platform/host/AdListener.h"

namespace platform {
class MainThreadQueue;
}

/// Hands the Tencent reports of a banner to the frame thread (they are only logged).
class BannerAdListener final : public platform::AdListener {
public:
  explicit BannerAdListener(platform::MainThreadQueue& frame) : frame_(frame) {}

  void OnAdLoaded() override;
  void OnError(const platform::AdError& error) override;
  void OnAdExposured() override;
  void OnAdClicked() override;
  void OnAdLeaveApp() override;
  void OnAdClosed() override;
  void OnDetailPageShown() override;
  void OnDetailPageClosed() override;

private:
  void LogOnFrame(const char* line, bool error = false);

  platform::MainThreadQueue& frame_;
};
