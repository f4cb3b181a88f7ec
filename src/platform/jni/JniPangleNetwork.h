#pragma once
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/AdNetwork.h"

namespace platform {

class JniHost;
class JniThread;

/// The Pangle network on the device, in the place of the desktop's house-ad network
/// (`HostBridge::SetAds("pangle", …)`): the adapter's rewarded videos, express interstitials and
/// native banners are the SDK's own, over the JNI bridge; the host's native ad manager draws
/// the two the SDK leaves to the host. The host application initialises the SDK itself.
class JniPangleNetwork final : public AdNetwork, public std::enable_shared_from_this<JniPangleNetwork> {
public:
  static constexpr const char* kSdkClass = "com.bytedance.sdk.openadsdk.TTAdSdk";
  static constexpr const char* kSlotBuilderClass = "com.bytedance.sdk.openadsdk.AdSlot$Builder";
  static constexpr const char* kSlotType = "Lcom/bytedance/sdk/openadsdk/AdSlot;";
  static constexpr const char* kBuilderType = "Lcom/bytedance/sdk/openadsdk/AdSlot$Builder;";
  static constexpr const char* kRewardVideoListenerType =
      "Lcom/bytedance/sdk/openadsdk/TTAdNative$RewardVideoAdListener;";
  static constexpr const char* kExpressListenerType =
      "Lcom/bytedance/sdk/openadsdk/TTAdNative$NativeExpressAdListener;";
  static constexpr const char* kNativeListenerType = "Lcom/bytedance/sdk/openadsdk/TTAdNative$NativeAdListener;";
  static constexpr const char* kRewardInteractionType =
      "Lcom/bytedance/sdk/openadsdk/TTRewardVideoAd$RewardAdInteractionListener;";
  static constexpr const char* kExpressInteractionType =
      "Lcom/bytedance/sdk/openadsdk/TTNativeExpressAd$AdInteractionListener;";
  static constexpr const char* kDownloadListenerType = "Lcom/bytedance/sdk/openadsdk/TTAppDownloadListener;";
  static constexpr const char* kExpressAdType = "Lcom/bytedance/sdk/openadsdk/TTNativeExpressAd;";
  static constexpr const char* kNativeAdType = "Lcom/bytedance/sdk/openadsdk/TTNativeAd;";
  /// The SDK's `AdSlot.TYPE_BANNER` for a native ad.
  static constexpr int kNativeBanner = 1;
  static constexpr const char* kNativeAdManagerClass = "com.bytedance.android.NativeAdManager";
  static constexpr const char* kLoadProxyClass = "com.tovu.trickfall.bridge.PangleLoadListenerProxy";
  static constexpr const char* kRewardProxyClass = "com.tovu.trickfall.bridge.PangleRewardListenerProxy";
  static constexpr const char* kExpressProxyClass = "com.tovu.trickfall.bridge.PangleExpressListenerProxy";
  static constexpr const char* kDownloadProxyClass = "com.tovu.trickfall.bridge.PangleDownloadListenerProxy";

  explicit JniPangleNetwork(JniHost& host);
  ~JniPangleNetwork() override;
  JniPangleNetwork(const JniPangleNetwork&) = delete;
  JniPangleNetwork& operator=(const JniPangleNetwork&) = delete;

  bool Init(const std::string& appId) override;
  std::shared_ptr<Ad> Create(const AdSlot& slot) override;
  /// The SDK fills its own slots; our titles are not handed to it.
  void SetHouseAds(std::vector<HouseAdTitle>) override {}
  /// The SDK reports on the frame thread; the bridge's queue hands them over all the same.
  bool reportsOnFrameThread() const override { return true; }

  JniHost& host() const { return host_; }
  /// The SDK's ad loader (`TTAdSdk.getAdManager().createAdNative(activity)`), made once; null (logged) without it.
  jobject AdNative(const JniThread& t);
  /// The host's manager (`NativeAdManager.getNativeAdManager()`), fetched once; null (logged) without it.
  jobject NativeAdManager(const JniThread& t);

private:
  /// What a host class's static getter answers; null (logged as `what`) without it.
  jobject StaticObject(
      const JniThread& t, const char* className, const char* method, const char* signature, const char* what);

  JniHost& host_;
  JavaVM* vm_;                 ///< for the destructor, which may run after the bridge's
  jobject adNative_ = nullptr; ///< global reference
  jobject manager_ = nullptr;  ///< global reference
};

} // namespace platform
