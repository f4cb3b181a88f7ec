/*
 * Serves ads through the JNI host: Create makes an ad for a slot, and the ad's kind decides which
 * host calls load and show it. Load hands the host a callback, and each report that comes back
 * goes through Deliver, which picks the listener's method by the event's name. A load or show that
 * the host refuses is reported to the listener as an error.
 */
#include "platform/jni/JniAdNetwork.h"

#include "platform/host/AdListener.h"
#include "platform/jni/JniHost.h"
#include "platform/log/Log.h"

namespace platform {
namespace {

/// One ad of the SDK over the bridge; its reports become the listener's calls.
class JniAd final : public Ad {
public:
  // The host is kept by reference and must outlive the ad; the slot is the ad's own copy.
  JniAd(JniHost& host, AdSlot slot) : host_(host), slot_(std::move(slot)) {}

  const AdSlot& slot() const override { return slot_; }
  void SetListener(std::shared_ptr<AdListener> listener) override { listener_ = std::move(listener); }
  void SetDownloadListener(std::shared_ptr<AdDownloadListener>) override {}
  // Load reads this flag, so a change counts from the next Load.
  void SetVideoMuted(bool muted) override { slot_.videoMuted = muted; }

  void Load() override {
    // Captures copies of the listener and the slot, so reports can still be delivered after the ad
    // is gone. A listener set later gets only the reports of later loads.
    auto report = [listener = listener_, slot = slot_](const std::string& event, int code, const std::string& text) {
      if (listener) JniAdNetwork::Deliver(*listener, slot, event, code, text);
    };
    bool started =
        slot_.kind == AdKind::RewardedVideo ? host_.LoadRewardVideo(slot_.placementId, slot_.videoMuted, report)
        : slot_.kind == AdKind::Interstitial
            ? host_.LoadInterstitial(slot_.placementId, slot_.videoMuted, report)
            : host_.LoadBanner(slot_.placementId, slot_.width, slot_.height, report);
    // Calls the listener directly, before Load returns.
    if (!started && listener_) listener_->OnError({-1, "the host cannot load this ad"});
  }

  void Show() override {
    // A banner shows itself once loaded.
    bool shown =
        slot_.kind == AdKind::RewardedVideo ? host_.ShowRewardVideo()
        : slot_.kind == AdKind::Interstitial
            ? host_.ShowInterstitial()
            : host_.HasBanner();
    if (!shown && listener_) listener_->OnError({-1, "the host cannot show this ad"});
  }

  void Close() override {
    // Only a banner is closed from here; for the other kinds Close does nothing.
    if (slot_.kind == AdKind::Banner && host_.HasBanner()) host_.CloseBanner();
  }

private:
  JniHost& host_;
  AdSlot slot_;
  std::shared_ptr<AdListener> listener_;
};

} // namespace

bool JniAdNetwork::Init(const std::string& appId) {
  Log::Info("host: ad network started for app " + appId);
  return true;
}

std::shared_ptr<Ad> JniAdNetwork::Create(const AdSlot& slot) { return std::make_shared<JniAd>(host_, slot); }

// What `code` and `text` mean depends on the event: an error's code and message for OnError, the
// reward's amount and name for the two verification events. A plain OnRewarded ignores both and
// takes the amount and name from the slot.
void JniAdNetwork::Deliver(
    AdListener& l, const AdSlot& slot, const std::string& event, int code, const std::string& text) {
  if (event == "OnAdLoaded") l.OnAdLoaded();
  else if (event == "OnVideoCached") l.OnVideoCached();
  else if (event == "OnAdShown") l.OnAdShown();
  else if (event == "OnAdExposured") l.OnAdExposured();
  else if (event == "OnAdClicked") l.OnAdClicked();
  else if (event == "OnAdLeaveApp") l.OnAdLeaveApp();
  else if (event == "OnVideoCompleted") l.OnVideoCompleted();
  else if (event == "OnVideoError") l.OnVideoError();
  else if (event == "OnRewarded") l.OnRewarded(true, slot.rewardAmount, slot.rewardName);
  // The SDK's own word on the reward, with its amount and name.
  else if (event == "OnRewardVerified" || event == "OnRewardNotVerified")
    l.OnRewarded(event == "OnRewardVerified", code, text);
  else if (event == "OnAdClosed") l.OnAdClosed();
  else if (event == "OnDetailPageShown") l.OnDetailPageShown();
  else if (event == "OnDetailPageClosed") l.OnDetailPageClosed();
  else if (event == "OnError") l.OnError({code, text});
  else Log::Info("host: ad report " + event);
}

} // namespace platform
