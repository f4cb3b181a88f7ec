#pragma once
#include <string>

#include "platform/reflect/TypeInfo.h"

/// The account and placement identifiers of every ad network and service a build may use.
struct SDKData {
  std::string appName;                    ///< application name
  std::string tdID;                       ///< statistics-service id
  std::string admobAndroidAppID;          ///< AdMob app (Android)
  std::string admobAndroidBannerID;       ///< AdMob banner (Android)
  std::string admobAndroidInterstitialID; ///< AdMob interstitial (Android)
  std::string admobAndroidRewardVideoID;  ///< AdMob rewarded video (Android)
  std::string admobAndroidNatieID;        ///< AdMob native (Android)
  std::string admobIOSAppID;              ///< AdMob app (iOS)
  std::string admobIOSBannerID;           ///< AdMob banner (iOS)
  std::string admobIOSInterstitialID;     ///< AdMob interstitial (iOS)
  std::string admobIOSRewardVideoID;      ///< AdMob rewarded video (iOS)
  std::string admobIOSNatieID;            ///< AdMob native (iOS)
  std::string mtaAndroidAppKey;           ///< statistics key (Android)
  std::string mtaIOSAppKey;               ///< statistics key (iOS)
  std::string kirraAdsAndroidGameId;      ///< KirraAds game id (Android)
  std::string kirraAdsIOSGameId;          ///< KirraAds game id (iOS)
  std::string gadAPPID;                   ///< Tencent app id
  std::string gadBannerPosID;             ///< Tencent banner position (first generation)
  std::string gadInterteristalPosID;      ///< Tencent interstitial position (first generation)
  std::string gadBannerPosIDV2;           ///< Tencent banner position (unified)
  std::string gadInterteristalPosIDV2;    ///< Tencent interstitial position (unified)
  std::string gadRewardVideoPosID;        ///< Tencent rewarded-video position
  std::string gadSplashPosID;             ///< Tencent splash position
  std::string gadNativeExpressPosId;      ///< Tencent native express position
  std::string gadIOSAPPID;                ///< Tencent app id (iOS)
  std::string gadIOSInterPosIDV2;         ///< Tencent interstitial position (iOS)
  std::string gadIOSBannerPosIDV2;        ///< Tencent banner position (iOS)
  std::string gadIOSReweardVideoPosID;    ///< Tencent rewarded-video position (iOS)
  std::string gadIOSNativeExpressPosID;   ///< Tencent native express position (iOS)
  int mtpGameId = 0;                      ///< game-platform game id
  std::string mtpAppKey;                  ///< game-platform app key
  std::string umAndroidKey;               ///< usage-analytics key (Android)
  std::string umIOSKey;                   ///< usage-analytics key (iOS)
  std::string buglyAndroidId;             ///< crash-report id (Android)
  std::string buglyIOSId;                 ///< crash-report id (iOS)
  std::string ymAppid;                    ///< Yomob app id
  std::string ymBannerId;                 ///< Yomob banner
  std::string ymInterImageId;             ///< Yomob image interstitial
  std::string ymInterVideoId;             ///< Yomob video interstitial
  std::string ymRewardVideoId;            ///< Yomob rewarded video
  std::string ttAppid;                    ///< Pangle app id
  std::string ttBannerCodeId;             ///< Pangle banner code id
  std::string ttInterCodeId;              ///< Pangle interstitial code id
  std::string ttRewardVideoCodeId;        ///< Pangle rewarded-video code id
  std::string ttIOSAppid;                 ///< Pangle app id (iOS)
  std::string ttIOSBannerCodeId;          ///< Pangle banner code id (iOS)
  std::string ttIOSInterCodeId;           ///< Pangle interstitial code id (iOS)
  std::string ttIOSRewardVideoCodeId;     ///< Pangle rewarded-video code id (iOS)

  static const platform::StructInfo& Describe();
};
