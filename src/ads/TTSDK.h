#pragma once
#include <functional>
#include <memory>
#include <string>

#include "core/Singleton.h"
#include "platform/host/Ad.h"

namespace platform {
class AdNetwork;
}

/// The adapter of the Pangle ad network: at most one loaded ad of each kind, released when shown
/// (the native banner stays). Pangle reports on the frame thread.
class TTSDK : public Singleton<TTSDK> {
  TF_COMPONENT(TTSDK)
public:
  using RewardVideoCallBack = std::function<void()>;

  std::string appId;                                    ///< Pangle app id, from SDKData.ttAppid
  std::string bannerCodeId;                             ///< native banner code id, from ttBannerCodeId
  std::string interCodeId;                              ///< express interstitial code id, from ttInterCodeId
  std::string rewardVideoCodeId;                        ///< rewarded-video code id, from ttRewardVideoCodeId
  std::shared_ptr<platform::Ad> mBannerAd;              ///< the loaded native banner, or none
  std::shared_ptr<platform::Ad> mIntersititialAd;       ///< set with the native banner; not read
  std::shared_ptr<platform::Ad> mExpressFeedad;         ///< loaded feed express ad (kind 0), or none
  std::shared_ptr<platform::Ad> mExpressBannerAd;       ///< loaded banner express ad (kind 1), or none
  std::shared_ptr<platform::Ad> mExpressInterstitialAd; ///< loaded express interstitial (kind 2), until shown
  std::shared_ptr<platform::Ad> rewardVideoAd;          ///< held from a successful load until shown
  RewardVideoCallBack rewardVideoCallBack;              ///< pending reward callback

  void Start() override { InitCodeId(); }

  void InitCodeId();
  platform::AdNetwork& AdNative() const;
  void LoadRewardVideoAd(std::string rewardName, int rewardCount, platform::AdOrientation adOrientation);
  void ShowRewardVideo(RewardVideoCallBack callback);
  bool IsRewardVideoReaday() const { return rewardVideoAd != nullptr; }
  void LoadInterAd();
  bool IsInterAdReady() const { return mExpressInterstitialAd != nullptr; }
  void ShowInterAd();
  void LoadBannerAd();
  void ShowBannerAd();

  // --- reports (from the listeners, on the frame thread) ----------------------
  void OnRewardVideoAdLoad(const std::shared_ptr<platform::Ad>& ad);
  void OnRewardVideoComplete();
  void OnExpressAdLoad(int type, const std::shared_ptr<platform::Ad>& ad);
  void OnNativeAdLoad(const std::shared_ptr<platform::Ad>& ad);
};
