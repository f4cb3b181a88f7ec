/*
 * Checks how the mediation picks a route and how the Tencent adapter treats loads, shows and late
 * reports, with a fake network that answers only when a test tells it to. A request goes from the
 * manager through the adapter to a FakeAd; the report comes back from a worker thread and takes
 * effect in a later frame. That is why a Frames call stands between a report and the checks on its
 * effect. Ads pile up in the fake in order of creation, so the size of a list tells whether a new
 * load was made.
 */
#include <thread>

#include "AdsFixture.h"

using platform::AdKind;
using platform::AdListener;

namespace {
void Loaded(AdListener& l) { l.OnAdLoaded(); }
void Rewarded(AdListener& l) { l.OnRewarded(true, 0, ""); }
} // namespace

// Creates the fake but does not start the mediation, so each test chooses its own flags and
// queues, or sets up a manager itself.
class MediationTest : public AdsFixture {
protected:
  void SetUp() override {
    AdsFixture::SetUp();
    fake = std::make_shared<FakeAdNetwork>();
  }
  /// Loads a video and lets the fake report it loaded.
  FakeAd& ReadyVideo() {
    manager->LoadRewardVideo();
    // The newest video is the one the adapter has just asked for; older ones stay in the fake's
    // list.
    FakeAd& video = *fake->Of(AdKind::RewardedVideo).back();
    video.ReportFromWorker(Loaded);
    // The adapter sees the loaded report in this frame; without it the video would not count as
    // ready.
    Frames(1);
    return video;
  }
  std::shared_ptr<FakeAdNetwork> fake;
};

TEST_F(MediationTest, RewardRunsOnceOnTheFrameThreadAndOnlyOnTheRewardReport) {
  Start(fake);
  EXPECT_EQ(fake->appId, "1200000001");
  FakeAd& video = ReadyVideo();
  EXPECT_FALSE(video.muted);
  ASSERT_TRUE(GdtSDK::Instance()->IsRewardVideoReady());

  int calls = 0;
  std::thread::id ranOn;
  manager->ShowRewardVideo([&] {
    ++calls;
    ranOn = std::this_thread::get_id();
  });
  EXPECT_EQ(video.shows, 1);
  // A video is used up by its show, before any report about it comes back.
  EXPECT_FALSE(GdtSDK::Instance()->IsRewardVideoReady());

  video.ReportFromWorker([](AdListener& l) {
    l.OnAdShown();
    l.OnVideoCompleted();
  });
  Frames(1);
  EXPECT_EQ(calls, 0) << "only the reward report grants";

  video.ReportFromWorker(Rewarded);
  EXPECT_EQ(calls, 0) << "the report waits for the frame thread";
  Frames(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnRewarded"), 1);
  EXPECT_EQ(fake->Of(AdKind::RewardedVideo).size(), 2u) << "the next video is fetched at once";

  // Comes from the video already rewarded, while the second one has not loaded yet.
  video.ReportFromWorker(Rewarded);
  Frames(1);
  EXPECT_EQ(calls, 1) << "a second report for the same video grants nothing";
  EXPECT_EQ(fake->Of(AdKind::RewardedVideo).size(), 3u) << "no video is ready, so the handler loads again";
}

TEST_F(MediationTest, NotReadyShowsTheToastReloadsAndKeepsTheCallbackForTheNextVideoOnly) {
  Start(fake);
  manager->LoadRewardVideo();
  FakeAd& failed = *fake->Of(AdKind::RewardedVideo).back();
  failed.ReportFromWorker([](AdListener& l) { l.OnError({5004, "no fill"}); });
  Frames(1);
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnError"), 1);

  int first = 0, second = 0;
  // This callback finds no ready video; the later ShowRewardVideo call replaces it before a reward
  // arrives, so it never runs.
  manager->ShowRewardVideo([&] { ++first; });
  EXPECT_EQ(Toasts(), 1);
  ASSERT_EQ(fake->Of(AdKind::RewardedVideo).size(), 2u) << "the failed video is replaced by a new load";
  EXPECT_EQ(failed.shows, 0);

  // The failed video's late reports must not make the new one look ready.
  failed.ReportFromWorker(Loaded);
  Frames(1);
  EXPECT_FALSE(GdtSDK::Instance()->IsRewardVideoReady());

  FakeAd& next = *fake->Of(AdKind::RewardedVideo).back();
  next.ReportFromWorker(Loaded);
  Frames(1);
  manager->ShowRewardVideo([&] { ++second; });
  // Sent while the second callback is waiting, so a reward matched to the callback alone, and not
  // to its video, would grant here.
  failed.ReportFromWorker(Rewarded); // an earlier video's reward is not this one's
  Frames(1);
  EXPECT_EQ(second, 0);
  next.ReportFromWorker(Rewarded);
  Frames(1);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(MediationTest, RotationDoesNotSkipTheEmptyRoute) {
  // The TT flag stays off, so the queue's second entry leads to a route that has nothing to show.
  Start(fake, true, {EADType::Gad, EADType::TT});
  int granted = 0;
  for (int request = 1; request <= 5; ++request) {
    ReadyVideo();
    int showsBefore = 0;
    // Shows are summed over all the videos because a request may add a new one; the difference is
    // what this request showed.
    for (FakeAd* v : fake->Of(AdKind::RewardedVideo)) showsBefore += v->shows;
    manager->ShowRewardVideo([&] { ++granted; });
    int shows = 0;
    for (FakeAd* v : fake->Of(AdKind::RewardedVideo)) shows += v->shows;
    // Requests 1, 3 and 5 fall on Gad and show one video; 2 and 4 fall on TT and show none.
    EXPECT_EQ(shows - showsBefore, request % 2) << "request " << request;
    // The reward is reported even after requests 2 and 4, where it must not reach the waiting
    // callback.
    fake->Of(AdKind::RewardedVideo).back()->ReportFromWorker(Rewarded);
    Frames(1);
  }
  EXPECT_EQ(granted, 3);
  // The index flips with each request, so five of them leave it at 1, on TT.
  EXPECT_EQ(manager->curRewardVideoIndex, 1);
}

TEST_F(MediationTest, InterstitialLoadsInsteadWhenNotReadyThenShows) {
  Start(fake);
  // Drops what the start wrote, so the counts below belong to this one request, which writes the
  // not-ready line twice.
  platform::Log::ClearCaptured();
  manager->ShowInterAd();
  EXPECT_EQ(Count("GDT_Kirra: InterAd Is Not Ready"), 2);
  EXPECT_EQ(Count("GDT_Kirra: Call LoadInterAd"), 1);
  EXPECT_EQ(Toasts(), 0) << "the toast belongs to the rewarded video";
  ASSERT_EQ(fake->Of(AdKind::Interstitial).size(), 1u);
  FakeAd& inter = *fake->Of(AdKind::Interstitial).front();
  EXPECT_EQ(inter.loads, 1);

  manager->LoadInterAd();
  EXPECT_EQ(fake->Of(AdKind::Interstitial).size(), 2u) << "a load that has not reported yet is replaced";
  FakeAd& current = *fake->Of(AdKind::Interstitial).back();
  // The replaced ad's error is still logged, but it must not stop the current ad from becoming
  // ready.
  inter.ReportFromWorker([](AdListener& l) { l.OnError({3001, "network down"}); });
  current.ReportFromWorker(Loaded);
  Frames(1);
  EXPECT_EQ(Count("GDT_Kirra: Inter OnError:network down"), 1);

  manager->LoadInterAd();
  EXPECT_EQ(fake->Of(AdKind::Interstitial).size(), 2u) << "a ready interstitial refuses a load";
  manager->ShowInterAd();
  EXPECT_EQ(current.shows, 1);
  EXPECT_EQ(Count("GDT_Kirra: Call ShowInterAd"), 1);
  EXPECT_FALSE(GdtSDK::Instance()->IsInterAdReady());
}

TEST_F(MediationTest, WithTencentOffPreloadsStopButTheRotationStillAsks) {
  Start(fake, false);
  EXPECT_FALSE(GdtSDK::HasInstance());
  manager->LoadRewardVideo();
  manager->LoadInterAd();
  EXPECT_TRUE(fake->ads.empty());
  // The interstitial queue still names Gad, so the request is routed there although no adapter
  // exists.
  manager->ShowInterAd();
  EXPECT_EQ(Count("GDT_Kirra: InterAd Is Not Ready"), 2);
  manager->ShowRewardVideo([] {});
  EXPECT_EQ(Toasts(), 1);
  EXPECT_EQ(fake->Of(AdKind::RewardedVideo).size(), 0u) << "no reload with the network off";
}

TEST_F(MediationTest, StartMakesTheHoldersOfTheFlagsSet) {
  struct Case {
    bool admob, kirra, gad, umeng, tt;
    std::vector<std::string> holders;
  };
  const Case cases[] = {
      {false, false, false, false, false, {}},
      {true, true, true, true, true, {"AdmobSDK", "KirraAdsSDK", "GdtSDK", "UMengSDK", "TTSDK"}},
      {false, false, true, false, true, {"GdtSDK", "TTSDK"}},
  };
  rt->host().SetAds("gdt", fake);
  for (const Case& c : cases) {
    // Managers of earlier cases stay in the scene, so the holders are read from this manager's own
    // children.
    auto* m = scene().CreateObject("Mediation")->AddComponent<SDKManager>();
    m->Admob = c.admob;
    m->KirraAds = c.kirra;
    m->Gad = c.gad;
    m->Umeng = c.umeng;
    m->TT = c.tt;
    // On in each case, yet the log line is expected only where Admob itself is on.
    m->AdmobTest = true;
    platform::Log::ClearCaptured();
    // The flags have to be set by now, as the holders are made in the manager's first frame.
    Frames(2);
    std::vector<std::string> made;
    for (int i = 0; i < m->gameObject()->childCount(); ++i) made.push_back(m->gameObject()->GetChild(i)->name());
    // Comparing whole lists checks the order of the holders as well as their names.
    EXPECT_EQ(made, c.holders);
    EXPECT_EQ(Count("admobtestTrue"), c.admob ? 1 : 0);
  }
}

TEST_F(MediationTest, ThePrefabRoutesEverythingToTencent) {
  rt->host().SetAds("gdt", fake);
  auto loaded = rt->resources().LoadTemplate("Prefabs/Managers/SDKManager");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  // Start is left out here, so the flags and queues checked are the prefab's own.
  auto* m = scene().Instantiate(*loaded.value)->GetComponent<SDKManager>();
  ASSERT_NE(m, nullptr);
  Frames(2);
  EXPECT_TRUE(m->Gad);
  EXPECT_EQ(m->bannerAdType, EADType::Gad);
  EXPECT_EQ(m->rewardVideoQueue, std::vector<EADType>{EADType::Gad});
  EXPECT_EQ(m->interQueue, std::vector<EADType>{EADType::Gad});
  m->LoadRewardVideo();
  ASSERT_EQ(fake->Of(AdKind::RewardedVideo).size(), 1u);
  EXPECT_EQ(fake->Of(AdKind::RewardedVideo)[0]->slot().placementId, "8000000000000103");
  m->ShowBanner();
  ASSERT_EQ(fake->Of(AdKind::Banner).size(), 1u);
  EXPECT_EQ(fake->Of(AdKind::Banner)[0]->slot().width, 375);
  EXPECT_EQ(fake->Of(AdKind::Banner)[0]->slot().height, 60);
  m->HideBanner();
  EXPECT_EQ(fake->Of(AdKind::Banner)[0]->closes, 1);
}
