#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/host/AdNetwork.h"

namespace platform {

class AdListener;
class JniHost;

/// The Tencent network on the device: the ads the adapters ask for (rewarded videos,
/// interstitials, banners) are the SDK's own, over the
/// JNI bridge, in the place the desktop's house-ad network takes (`HostBridge::SetAds("gdt", …)`).
/// Their reports reach the listeners on the frame thread.
class JniAdNetwork final : public AdNetwork {
public:
  explicit JniAdNetwork(JniHost& host) : host_(host) {}

  bool Init(const std::string& appId) override;
  std::shared_ptr<Ad> Create(const AdSlot& slot) override;
  /// The SDK fills its own slots; our titles are not handed to it.
  void SetHouseAds(std::vector<HouseAdTitle>) override {}
  bool reportsOnFrameThread() const override { return true; }

  /// A report of the bridge's listener proxies as the listener's call (on the frame thread);
  /// one it does not know is logged.
  static void Deliver(AdListener& l, const AdSlot& slot, const std::string& event, int code, const std::string& text);

private:
  JniHost& host_;
};

} // namespace platform
