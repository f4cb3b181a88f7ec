/*
 * Registers the KirraAds component, keeps its object alive across scene loads and, at Start,
 * copies the two game ids from SDKManager's record; no network is called here.
 */
#include "ads/KirraAdsSDK.h"

#include "ads/SDKManager.h"

const platform::TypeInfo& KirraAdsSDK::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<KirraAdsSDK>("KirraAdsSDK", &Component::StaticType())
          .Op<&KirraAdsSDK::InitKirraAds>("InitKirraAds")
          .Build();
  return info;
}

void KirraAdsSDK::Awake() { gameObject()->DontDestroyOnLoad(); }

void KirraAdsSDK::Start() {
  const SDKData& data = SDKManager::Instance()->SdkData();
  androidGameId = data.kirraAdsAndroidGameId;
  IOSGameId = data.kirraAdsIOSGameId;
}
