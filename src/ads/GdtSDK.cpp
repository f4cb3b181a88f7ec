/*
 * Loads and shows rewarded videos, interstitials and banners through the host's ad network. Each
 * video or interstitial load creates a new ad and gives its listener the next number. The report
 * handlers compare that number with the current or shown one, so a late report from a replaced ad
 * cannot change the state of its successor. Readiness needs both an ad object and a loaded report,
 * and showing the ad uses that readiness up.
 */
#include "ads/GdtSDK.h"

#include "ads/BannerAdListener.h"
#include "ads/HouseAdCatalogue.h"
#include "ads/RewardVideoADListener.h"
#include "ads/SDKManager.h"
#include "ads/UnifiedInterstitialAdListener.h"
#include "platform/host/AdNetwork.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {
constexpr const char* kNetwork = "gdt";
constexpr int kBannerWidth = 375;
constexpr int kBannerHeight = 60;

// Looked up on each call, so listeners get the queue of the runtime that is current when they are
// made.
platform::MainThreadQueue& Frame() { return platform::Runtime::Current().mainThread(); }
} // namespace

const platform::TypeInfo& GdtSDK::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<GdtSDK>("GdtSDK", &Component::StaticType())
          .Op<&GdtSDK::InitID>("InitID")
          .Op<&GdtSDK::InitSDK>("InitSDK")
          .Op<&GdtSDK::LoadReardVideoAd>("LoadReardVideoAd")
          .Op<&GdtSDK::LoadInterAd>("LoadInterAd")
          .Op<&GdtSDK::ShowInterAd>("ShowInterAd")
          .Op<&GdtSDK::LoadAndShowBanner>("LoadAndShowBanner")
          .Op<&GdtSDK::CloseBannerAdView>("CloseBannerAdView")
          .Build();
  return info;
}

void GdtSDK::Awake() {
  // The class-wide state belongs to the one network of a run; a new run starts it afresh.
  isInterAdLoaded = false;
  isRewardVideoLoaded = false;
  rewardVideoCallBack = nullptr;
}

void GdtSDK::Start() {
  // Must come before InitSDK, which passes on the appid copied here; the loads need the placement
  // ids too.
  InitID();
  InitSDK();
}

void GdtSDK::Log(std::string_view line, bool error) {
  std::string tagged = TagForLog + ": " + std::string(line);
  if (error) platform::Log::Error(tagged);
  else platform::Log::Info(tagged);
}

platform::AdNetwork& GdtSDK::Network() const { return platform::HostBridge::Get().ads(kNetwork); }

void GdtSDK::InitID() {
  // SDKManager must exist and hold its data by now. The ids are copied, so later changes to that
  // data need another InitID.
  const SDKData& data = SDKManager::Instance()->SdkData();
  appid = data.gadAPPID;
  bannerPosId = data.gadBannerPosIDV2;
  intersititialPosId = data.gadInterteristalPosIDV2;
  rewardVideoPosId = data.gadRewardVideoPosID;
  nativeExpressPosId = data.gadNativeExpressPosId;
}

void GdtSDK::InitSDK() {
  Network().Init(appid);
  Network().SetHouseAds(HouseAdCatalogue::Titles());
}

// --- rewarded video ----------------------------------------------------------

bool GdtSDK::IsRewardVideoReady() const { return rewardVideoAd && isRewardVideoLoaded; }

void GdtSDK::LoadReardVideoAd(bool videoMuted) {
  // Cleared before the new ad exists, so the previous video's loaded state cannot make this one
  // look ready.
  isRewardVideoLoaded = false;
  platform::AdSlot slot;
  slot.kind = platform::AdKind::RewardedVideo;
  slot.placementId = rewardVideoPosId;
  rewardVideoAd = Network().Create(slot);
  // The counter rises first, so the listener holds the current number. If video 2 replaces video
  // 1, a late loaded report for 1 fails the comparison in RewardVideoLoaded. The listener is set
  // before Load so that no report is missed.
  rewardVideoAd->SetListener(std::make_shared<RewardVideoADListener>(Frame(), ++currentRewardVideo));
  rewardVideoAd->SetVideoMuted(videoMuted);
  rewardVideoAd->Load();
}

void GdtSDK::ShowRewardVideoAd(RewardVideoCallBack callback) {
  // Dropped even when nothing can be shown, so an earlier caller's callback cannot be run by a
  // later reward. If no video is ready, the new callback is discarded without being called.
  rewardVideoCallBack = nullptr;
  if (!IsRewardVideoReady()) return;
  rewardVideoCallBack = std::move(callback);
  // Kept apart from currentRewardVideo because a new load may begin before the reward arrives:
  // with 3 shown and 4 loading, a reward for 3 still counts.
  shownRewardVideo = currentRewardVideo;
  rewardVideoAd->Show();
  isRewardVideoLoaded = false;
}

void GdtSDK::RewardVideoLoaded(std::uint64_t video) {
  if (video == currentRewardVideo) isRewardVideoLoaded = true;
  Log("RewardVideo OnAdLoaded");
}

void GdtSDK::RewardVideoRewarded(std::uint64_t video) {
  // A copy: the callback may arm a new one while it runs.
  RewardVideoCallBack callback = rewardVideoCallBack;
  // A reward for any video other than the last one shown is logged but pays nothing.
  if (callback && video == shownRewardVideo) callback();
  Log("RewardVideo OnRewarded");
}

// --- interstitial --------------------------------------------------------------

bool GdtSDK::IsInterAdReady() const {
  bool ready = interAd && isInterAdLoaded;
  Log(ready ? "InterAd Is Ready" : "InterAd Is Not Ready");
  return ready;
}

void GdtSDK::LoadInterAd(bool videoMuted) {
  // A ready ad is kept, while one still loading is replaced by a fresh request.
  if (IsInterAdReady()) return;
  Log("Call LoadInterAd");
  isInterAdLoaded = false;
  platform::AdSlot slot;
  slot.kind = platform::AdKind::Interstitial;
  slot.placementId = intersititialPosId;
  interAd = Network().Create(slot);
  interAd->SetListener(std::make_shared<UnifiedInterstitialAdListener>(Frame(), ++currentInter));
  interAd->SetVideoMuted(videoMuted);
  interAd->Load();
}

void GdtSDK::ShowInterAd() {
  // Nothing is shown on this call; it only starts a load with sound on, and the caller has to ask
  // again later.
  if (!IsInterAdReady()) return LoadInterAd(false);
  interAd->Show();
  isInterAdLoaded = false;
  Log("Call ShowInterAd");
}

void GdtSDK::InterLoaded(std::uint64_t inter) {
  // A stale report is still logged, but leaves the flag alone.
  if (inter == currentInter) isInterAdLoaded = true;
  Log("Inter OnAdLoaded");
}

// --- banner --------------------------------------------------------------------

void GdtSDK::LoadAndShowBanner() {
  // A new banner takes the old one's place rather than piling up over the game.
  CloseBannerAdView();
  platform::AdSlot slot;
  slot.kind = platform::AdKind::Banner;
  slot.placementId = bannerPosId;
  slot.width = kBannerWidth;
  slot.height = kBannerHeight;
  banner = Network().Create(slot);
  // Banner reports only reach the log, so this listener carries no number.
  banner->SetListener(std::make_shared<BannerAdListener>(Frame()));
  banner->Load();
  // Show follows at once, without waiting for a loaded report as the other two kinds do.
  banner->Show();
}

void GdtSDK::CloseBannerAdView() {
  // Null until the first banner is made, which lets LoadAndShowBanner call this unconditionally.
  if (banner) banner->Close();
}
