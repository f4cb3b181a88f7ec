#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "ads/EADType.h"
#include "ads/SDKData.h"
#include "core/Singleton.h"
#include "platform/host/AdSlot.h"
#include "platform/reflect/ValueType.h"

/// The one entry point for ads: makes the holders of the enabled networks, preloads, picks the
/// network of each request from a rotation and hands the caller's reward callback on.
class SDKManager : public Singleton<SDKManager> {
  TF_COMPONENT(SDKManager)
public:
  /// Called at most once per request, on the frame thread, when the network reports the reward.
  using RewardVideoCallBack = std::function<void()>;

  bool Admob = false;                   ///< make the AdMob holder at start
  bool AdmobTest = false;               ///< AdMob test mode; only logged at start
  bool Gad = false;                     ///< the Tencent network is on: its holder, its preloads, reloads after use
  bool Umeng = false;                   ///< make the usage-analytics holder at start
  bool TT = false;                      ///< make the Pangle holder at start
  bool KirraAds = false;                ///< make the KirraAds holder at start
  platform::ResourcePath sdkData;       ///< the identifiers' record; empty: "Config/SDKData"
  EADType bannerAdType = EADType::None; ///< network that shows banners
  platform::AdOrientation ttRewardVideoOri = platform::AdOrientation::Horizontal; ///< Pangle video orientation
  std::vector<EADType> rewardVideoQueue;    ///< rotation of networks for rewarded videos
  std::vector<EADType> iosRewardVideoQueue; ///< the same on iOS; not read here
  int curRewardVideoIndex = 0;              ///< next position in rewardVideoQueue
  std::vector<EADType> interQueue;          ///< rotation of networks for interstitials
  std::vector<EADType> iosInterQueue;       ///< the same on iOS; not read here
  int curInterIndex = 0;                    ///< next position in interQueue
  RewardVideoCallBack rewardVideoCallBack;  ///< the pending request's reward callback, or none
  bool interOwed = false;                   ///< an interstitial was asked for and none was ready

  void Awake() override;
  void Start() override;
  /// An owed interstitial that arrives while the result screen it was asked for is still
  /// untouched is shown then; once the player has moved on it waits for the next game over.
  void Update() override;

  /// The identifiers, read once from `sdkData` on first use.
  const SDKData& SdkData();
  void InitSdk();
  void SetParent(platform::GameObject* obj);
  void LoadRewardVideo();
  void ShowRewardVideo(RewardVideoCallBack callback);
  void LoadInterAd();
  void ShowInterAd();
  void ShowBanner();
  void HideBanner();
  EADType GetNextRewardVideoType();
  EADType GetNextInterType();
  void LoadGadRewardVideo();
  void ShowGadRewardVideo();
  // Routes with nothing behind them yet.
  void LoadTTRewardVideo() {}
  void ShowTTRewardVideo() {}
  void LoadAdmobRewardVideo() {}
  void ShowAdmobRewardVideo() {}

private:
  platform::GameObject* MakeHolder(const std::string& name);
  void OnGadRewarded();

  std::optional<SDKData> loadedData_;
};
