/*
 * Draws a network from a rotation for each rewarded or interstitial request and, when the draw is
 * Gad, passes the request to GdtSDK. Start makes holder objects for the enabled networks under
 * this manager. A rewarded request leaves its callback in rewardVideoCallBack until the reward is
 * reported, after which the next video is loaded. An interstitial asked for too early is
 * remembered in interOwed and retried by Update.
 */
#include "ads/SDKManager.h"

#include "ads/AdmobSDK.h"
#include "ads/GdtSDK.h"
#include "ads/KirraAdsSDK.h"
#include "core/GameCtrl.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

namespace {
constexpr const char* kDefaultData = "Config/SDKData";
constexpr const char* kNotReady = "广告还没准备好(G)";
constexpr float kShortToast = 2.0f;

// Returns the entry at index and moves index on by one. With two entries and index 0, the calls
// give entry 0, then entry 1; index is now 2, past the end, so the third call starts again at 0.
// The range check also covers a negative index and a queue that has become shorter.
EADType Next(const std::vector<EADType>& queue, int& index) {
  // An empty rotation has no network to offer.
  if (queue.empty()) return EADType::None;
  if (index < 0 || index >= static_cast<int>(queue.size())) index = 0;
  return queue[static_cast<size_t>(index++)];
}
} // namespace

const platform::TypeInfo& SDKManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<SDKManager>("SDKManager", &Component::StaticType())
          .Field<&SDKManager::Admob>("Admob")
          .Field<&SDKManager::AdmobTest>("AdmobTest")
          .Field<&SDKManager::Gad>("Gad")
          .Field<&SDKManager::Umeng>("Umeng")
          .Field<&SDKManager::TT>("TT")
          .Field<&SDKManager::KirraAds>("KirraAds")
          .Field<&SDKManager::sdkData>("sdkData")
          .Field<&SDKManager::bannerAdType>("bannerAdType")
          .Field<&SDKManager::ttRewardVideoOri>("ttRewardVideoOri")
          .Field<&SDKManager::rewardVideoQueue>("rewardVideoQueue")
          .Field<&SDKManager::iosRewardVideoQueue>("iosRewardVideoQueue")
          .Field<&SDKManager::interQueue>("interQueue")
          .Field<&SDKManager::iosInterQueue>("iosInterQueue")
          .Op<&SDKManager::InitSdk>("InitSdk")
          .Op<&SDKManager::SetParent>("SetParent")
          .Op<&SDKManager::LoadRewardVideo>("LoadRewardVideo")
          .Op<&SDKManager::LoadInterAd>("LoadInterAd")
          .Op<&SDKManager::ShowInterAd>("ShowInterAd")
          .Op<&SDKManager::ShowBanner>("ShowBanner")
          .Op<&SDKManager::HideBanner>("HideBanner")
          .Op<&SDKManager::LoadGadRewardVideo>("LoadGadRewardVideo")
          .Op<&SDKManager::ShowGadRewardVideo>("ShowGadRewardVideo")
          .Op<&SDKManager::LoadTTRewardVideo>("LoadTTRewardVideo")
          .Op<&SDKManager::ShowTTRewardVideo>("ShowTTRewardVideo")
          .Op<&SDKManager::LoadAdmobRewardVideo>("LoadAdmobRewardVideo")
          .Op<&SDKManager::ShowAdmobRewardVideo>("ShowAdmobRewardVideo")
          .Build();
  return info;
}

void SDKManager::Awake() { gameObject()->DontDestroyOnLoad(); }

void SDKManager::Start() { InitSdk(); }

const SDKData& SDKManager::SdkData() {
  if (loadedData_) return *loadedData_;
  // Filled in before the read, so a failed read is logged once and later calls return the record
  // as it stands instead of reading again.
  loadedData_.emplace();
  std::string path = sdkData.path.empty() ? kDefaultData : sdkData.path;
  auto read = platform::Runtime::Current().resources().LoadRecord(path, *loadedData_);
  if (!read.ok()) platform::Log::Error(read.error);
  return *loadedData_;
}

platform::GameObject* SDKManager::MakeHolder(const std::string& name) {
  platform::GameObject* holder = platform::Runtime::Current().scene().CreateObject(name);
  SetParent(holder);
  return holder;
}

// The flags are independent. UMengSDK and TTSDK get a bare object here; the other three also get
// their component.
void SDKManager::InitSdk() {
  if (Admob) {
    MakeHolder("AdmobSDK")->AddComponent<AdmobSDK>();
    platform::Log::Info(std::string("admobtest") + (AdmobTest ? "True" : "False"));
  }
  if (KirraAds) MakeHolder("KirraAdsSDK")->AddComponent<KirraAdsSDK>();
  if (Gad) MakeHolder("GdtSDK")->AddComponent<GdtSDK>();
  // The analytics service is the host's; on the desktop there is none to start.
  if (Umeng) MakeHolder("UMengSDK");
  if (TT) MakeHolder("TTSDK");
}

void SDKManager::SetParent(platform::GameObject* obj) {
  if (obj) obj->SetParent(gameObject());
}

EADType SDKManager::GetNextRewardVideoType() { return Next(rewardVideoQueue, curRewardVideoIndex); }

EADType SDKManager::GetNextInterType() { return Next(interQueue, curInterIndex); }

// --- rewarded video ----------------------------------------------------------

void SDKManager::LoadRewardVideo() {
  if (Gad) LoadGadRewardVideo();
}

void SDKManager::LoadGadRewardVideo() {
  GdtSDK* gdt = GdtSDK::Instance();
  // A video that is already loaded is kept, since a new load would replace it.
  if (!gdt->IsRewardVideoReady()) gdt->LoadReardVideoAd(false);
}

void SDKManager::ShowRewardVideo(RewardVideoCallBack callback) {
  rewardVideoCallBack = std::move(callback);
  if (GetNextRewardVideoType() == EADType::Gad) ShowGadRewardVideo();
}

void SDKManager::ShowGadRewardVideo() {
  GdtSDK* gdt = GdtSDK::Instance();
  if (gdt->IsRewardVideoReady()) {
    // The reward arrives after this method has returned, so the lambda holds a Ref and looks the
    // manager up at that time.
    platform::Ref<SDKManager> self(this);
    gdt->ShowRewardVideoAd([self] {
      if (SDKManager* manager = self.Get()) manager->OnGadRewarded();
    });
    return;
  }
  platform::HostBridge::Get().ShowToast(kNotReady, kShortToast);
  if (Gad) LoadGadRewardVideo();
}

void SDKManager::OnGadRewarded() {
  // Cleared before the call: the callback may ask for the next video itself.
  RewardVideoCallBack callback = std::move(rewardVideoCallBack);
  // A moved-from std::function has unspecified contents, so it is emptied explicitly. Nothing
  // after the callback clears the field, so a request made inside it keeps its own callback.
  rewardVideoCallBack = nullptr;
  if (callback) callback();
  if (Gad) LoadGadRewardVideo();
}

// --- interstitial and banner ---------------------------------------------------

void SDKManager::LoadInterAd() {
  if (Gad) GdtSDK::Instance()->LoadInterAd(false);
}

void SDKManager::ShowInterAd() {
  if (GetNextInterType() != EADType::Gad) return;
  GdtSDK* gdt = GdtSDK::Instance();
  // Read before the show, which uses up the loaded ad. With none loaded this records the debt;
  // with one loaded it settles it.
  interOwed = !gdt->InterAdLoaded();
  gdt->ShowInterAd();
}

void SDKManager::Update() {
  // GdtSDK is asked only while an ad is owed and Gad is on. The retry goes through ShowInterAd and
  // so draws again from the rotation; if that draw is another network, interOwed stays set and a
  // later frame tries once more.
  if (!interOwed || !Gad || !GdtSDK::Instance()->InterAdLoaded()) return;
  if (GameCtrl::Instance()->ResultUntouched()) ShowInterAd();
}

void SDKManager::ShowBanner() {
  if (bannerAdType == EADType::Gad) GdtSDK::Instance()->LoadAndShowBanner();
}

void SDKManager::HideBanner() {
  if (bannerAdType == EADType::Gad) GdtSDK::Instance()->CloseBannerAdView();
}
