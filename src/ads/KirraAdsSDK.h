#pragma once
#include <string>

#include "core/Singleton.h"

/// The KirraAds holder: keeps the game ids and placements a route to KirraAds would use.
class KirraAdsSDK : public Singleton<KirraAdsSDK> {
  TF_COMPONENT(KirraAdsSDK)
public:
  std::string androidGameId;                 ///< from SDKData.kirraAdsAndroidGameId
  std::string IOSGameId;                     ///< from SDKData.kirraAdsIOSGameId
  std::string placements1 = "rewardedVideo"; ///< first placement id
  std::string placements2 = "video";         ///< second placement id

  void Awake() override;
  void Start() override;
  void InitKirraAds() {}
};
