#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "platform/host/Ad.h"

namespace platform {
class AdNetwork;
}

/// The adapter of the Tencent ad network: one rewarded video and one interstitial loaded at a
/// time, a banner on request. The network reports on a thread of its own; the listeners hand
/// every report to the frame thread before it touches the state below.
class GdtSDK : public Singleton<GdtSDK> {
  TF_COMPONENT(GdtSDK)
public:
  using RewardVideoCallBack = std::function<void()>;

  std::string appid;              ///< Tencent app id, from SDKData.gadAPPID
  std::string bannerPosId;        ///< banner position, from gadBannerPosIDV2
  std::string intersititialPosId; ///< interstitial position, from gadInterteristalPosIDV2
  std::string rewardVideoPosId;   ///< rewarded-video position, from gadRewardVideoPosID
  std::string nativeExpressPosId; ///< native express position, from gadNativeExpressPosId; stored only
  static inline const std::string TagForLog = "GDT_Kirra";
  std::shared_ptr<platform::Ad> interAd;                 ///< the current interstitial, or none
  static inline bool isInterAdLoaded = false;            ///< the current interstitial loaded and was not shown yet
  std::shared_ptr<platform::Ad> rewardVideoAd;           ///< the current rewarded video, or none
  static inline bool isRewardVideoLoaded = false;        ///< the current video loaded and was not shown yet
  static inline RewardVideoCallBack rewardVideoCallBack; ///< callback of the video being shown, or none
  std::shared_ptr<platform::Ad> banner;                  ///< the last banner created, or none

  void Awake() override;
  void Start() override;

  void InitID();
  void InitSDK();
  bool IsRewardVideoReady() const;
  void LoadReardVideoAd(bool videoMuted);
  void ShowRewardVideoAd(RewardVideoCallBack callback);
  bool IsInterAdReady() const;
  /// The same answer without the log line, for asking every frame.
  bool InterAdLoaded() const { return interAd && isInterAdLoaded; }
  void LoadInterAd(bool videoMuted);
  void ShowInterAd();
  void LoadAndShowBanner();
  void CloseBannerAdView();

  // --- reports, on the frame thread (from the listeners) --------------------
  /// A line of this adapter's log, under TagForLog.
  static void Log(std::string_view line, bool error = false);
  static void RewardVideoLoaded(std::uint64_t video);
  static void RewardVideoRewarded(std::uint64_t video);
  static void InterLoaded(std::uint64_t inter);

private:
  platform::AdNetwork& Network() const;

  // Which load a report belongs to: a load replaces the ad, and the old ad's late reports
  // must not mark the new one ready or reward it.
  static inline std::uint64_t currentRewardVideo = 0;
  static inline std::uint64_t shownRewardVideo = 0;
  static inline std::uint64_t currentInter = 0;
};
