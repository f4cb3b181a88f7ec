/*
 * Loads and shows Pangle ads through the host's "pangle" network. Each load builds a slot from the
 * code ids, creates an ad, attaches a load listener and starts loading; the matching On...Load
 * report then stores the ad in its field. That field is the readiness state: the load methods
 * return early while it is set, and the show methods log and return while it is empty. Showing a
 * rewarded video or interstitial empties the field, so another can be loaded.
 */
#include "ads/TTSDK.h"

#include "ads/SDKManager.h"
#include "ads/tt/AppDownloadListener.h"
#include "ads/tt/ExpressAdInteractionListener.h"
#include "ads/tt/ExpressAdListener.h"
#include "ads/tt/RewardAdInteractionListener.h"
#include "ads/tt/RewardVideoAdListener.h"
#include "ads/tt/TTNativeAdListener.h"
#include "platform/host/AdNetwork.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {
constexpr int kFeed = 0, kBanner = 1, kInterstitial = 2;

// Sets what the slots have in common; each caller adds its own sizes and, for a rewarded video,
// the reward.
platform::AdSlot Slot(platform::AdKind kind, const std::string& codeId) {
  platform::AdSlot slot;
  slot.kind = kind;
  slot.placementId = codeId;
  slot.supportDeepLink = true;
  return slot;
}
} // namespace

const platform::TypeInfo& TTSDK::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TTSDK>("TTSDK", &Component::StaticType())
          .Op<&TTSDK::InitCodeId>("InitCodeId")
          .Op<&TTSDK::LoadInterAd>("LoadInterAd")
          .Op<&TTSDK::ShowInterAd>("ShowInterAd")
          .Op<&TTSDK::LoadBannerAd>("LoadBannerAd")
          .Op<&TTSDK::ShowBannerAd>("ShowBannerAd")
          .Build();
  return info;
}

// Must run before the first load, because the slots take their placement ids from these fields;
// Start calls it.
void TTSDK::InitCodeId() {
  const SDKData& data = SDKManager::Instance()->SdkData();
  appId = data.ttAppid;
  bannerCodeId = data.ttBannerCodeId;
  interCodeId = data.ttInterCodeId;
  rewardVideoCodeId = data.ttRewardVideoCodeId;
}

platform::AdNetwork& TTSDK::AdNative() const { return platform::HostBridge::Get().ads("pangle"); }

// --- rewarded video ----------------------------------------------------------

void TTSDK::LoadRewardVideoAd(std::string rewardName, int rewardCount, platform::AdOrientation adOrientation) {
  if (rewardVideoAd) {
    platform::Log::Info("激励视频已经加载");
    return;
  }
  platform::AdSlot slot = Slot(platform::AdKind::RewardedVideo, rewardVideoCodeId);
  slot.imageWidth = 1080;
  slot.imageHeight = 1920;
  slot.rewardName = std::move(rewardName);
  slot.rewardAmount = rewardCount;
  slot.userId = "user123";
  slot.mediaExtra = "media_extra";
  slot.orientation = adOrientation;
  auto ad = AdNative().Create(slot);
  // Attached before Load, so that a report can't arrive while the ad has no listener.
  ad->SetListener(std::make_shared<RewardVideoAdListener>(platform::Ref<TTSDK>(this), ad));
  ad->Load();
}

void TTSDK::OnRewardVideoAdLoad(const std::shared_ptr<platform::Ad>& ad) {
  platform::Log::Info("OnRewardVideoAdLoad");
  // Takes the place of the load listener: from here on the ad's reports concern its showing, not
  // its loading.
  ad->SetListener(std::make_shared<RewardAdInteractionListener>(platform::Ref<TTSDK>(this)));
  ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
  rewardVideoAd = ad;
}

void TTSDK::ShowRewardVideo(RewardVideoCallBack callback) {
  if (!rewardVideoAd) {
    platform::Log::Info("请先加载广告");
    return;
  }
  // Stored before Show, so the callback is in place however early the completion report comes.
  rewardVideoCallBack = std::move(callback);
  rewardVideoAd->Show();
  // Makes IsRewardVideoReaday false and lets the next LoadRewardVideoAd pass its guard.
  rewardVideoAd = nullptr;
}

void TTSDK::OnRewardVideoComplete() {
  RewardVideoCallBack callback = std::move(rewardVideoCallBack);
  // Emptied before the call, because the callback may show another video and store a new callback,
  // which clearing afterwards would erase. A repeated completion report finds it empty and only
  // logs.
  rewardVideoCallBack = nullptr;
  if (callback) callback();
  platform::Log::Info("rewardVideoAd complete");
}

// --- express interstitial ------------------------------------------------------

void TTSDK::LoadInterAd() {
  if (mExpressInterstitialAd) return;
  platform::AdSlot slot = Slot(platform::AdKind::Interstitial, interCodeId);
  slot.width = 350;
  slot.height = 0;
  slot.adCount = 1;
  slot.imageWidth = 1080;
  slot.imageHeight = 1920;
  auto ad = AdNative().Create(slot);
  ad->SetListener(std::make_shared<ExpressAdListener>(platform::Ref<TTSDK>(this), ad, kInterstitial));
  ad->Load();
}

void TTSDK::OnExpressAdLoad(int type, const std::shared_ptr<platform::Ad>& ad) {
  platform::Log::Error("OnExpressAdLoad");
  if (!ad) return;
  // The kind is the number given to the load listener, such as 2 from LoadInterAd. An unknown kind
  // stores nothing. A feed ad gets its next listeners at once, an interstitial only in
  // ShowInterAd.
  switch (type) {
    case kFeed:
      mExpressFeedad = ad;
      ad->SetListener(std::make_shared<ExpressAdInteractionListener>(kFeed));
      ad->SetDownloadListener(std::make_shared<AppDownloadListener>());
      break;
    case kBanner: mExpressBannerAd = ad; break;
    case kInterstitial: mExpressInterstitialAd = ad; break;
    default: break;
  }
}

void TTSDK::ShowInterAd() {
  if (!mExpressInterstitialAd) {
    platform::Log::Error("请先加载广告");
    return;
  }
  mExpressInterstitialAd->SetDownloadListener(std::make_shared<AppDownloadListener>());
  // Replaces the load listener set in LoadInterAd, and must come before Show so that reports of
  // the showing reach the new one.
  mExpressInterstitialAd->SetListener(std::make_shared<ExpressAdInteractionListener>(kBanner));
  mExpressInterstitialAd->Show();
  mExpressInterstitialAd = nullptr;
}

// --- native banner ---------------------------------------------------------------

void TTSDK::LoadBannerAd() {
  if (mBannerAd) {
    platform::Log::Error("广告已经加载");
    return;
  }
  platform::AdSlot slot = Slot(platform::AdKind::Banner, bannerCodeId);
  slot.imageWidth = 600;
  slot.imageHeight = 257;
  slot.adCount = 1;
  auto ad = AdNative().Create(slot);
  ad->SetListener(std::make_shared<TTNativeAdListener>(platform::Ref<TTSDK>(this), ad));
  ad->Load();
}

void TTSDK::OnNativeAdLoad(const std::shared_ptr<platform::Ad>& ad) {
  if (ad) {
    mBannerAd = ad;
    // Both fields share ownership of the same ad, so resetting mBannerAd alone does not release
    // it.
    mIntersititialAd = ad;
  }
  platform::Log::Info("OnNativeAdLoad");
}

void TTSDK::ShowBannerAd() {
  if (!mBannerAd) {
    platform::Log::Error("请先加载广告");
    return;
  }
  // The field is kept, so the same banner can be shown again and LoadBannerAd goes on returning
  // early.
  mBannerAd->Show();
}
