/*
 * Tests the Pangle adapter directly, without going through the mediation: calls go to the TTSDK
 * component, and the fake ad's listener is called on the test's own thread. The checks follow
 * which ads the adapter holds, since a held ad refuses another load, and a show uses up a video or
 * an interstitial but not a banner.
 */
#include "AdsFixture.h"
#include "ads/TTSDK.h"

using platform::AdKind;
using platform::AdListener;

class PangleTest : public AdsFixture {
protected:
  void SetUp() override {
    AdsFixture::SetUp();
    fake = std::make_shared<FakeAdNetwork>();
    rt->host().SetAds("pangle", fake);
    // The mediation runs with Tencent off and a second fake under "gdt", so the ads in `fake` come
    // from Pangle alone.
    Start(std::make_shared<FakeAdNetwork>(), false);
    tt = scene().CreateObject("TTSDK")->AddComponent<TTSDK>();
    Frames(1);
  }
  // Pangle reports on the frame thread.
  static void Report(FakeAd& ad, const std::function<void(AdListener&)>& report) { report(*ad.listener); }

  std::shared_ptr<FakeAdNetwork> fake;
  TTSDK* tt = nullptr;
};

TEST_F(PangleTest, RewardComesWithCompletionAndASecondShowKeepsTheFirstCallback) {
  EXPECT_EQ(tt->rewardVideoCodeId, "900000103");
  tt->LoadRewardVideoAd("tip", 1, platform::AdOrientation::Horizontal);
  FakeAd& video = *fake->Of(AdKind::RewardedVideo).at(0);
  EXPECT_EQ(video.slot().userId, "user123");
  Report(video, [](AdListener& l) { l.OnAdLoaded(); });
  tt->LoadRewardVideoAd("tip", 1, platform::AdOrientation::Horizontal);
  EXPECT_TRUE(platform::Log::WasWritten("激励视频已经加载"));

  int first = 0, second = 0;
  tt->ShowRewardVideo([&] { ++first; });
  // The first show has used up the video, so this one logs a line and must leave the waiting
  // callback in place.
  tt->ShowRewardVideo([&] { ++second; });
  EXPECT_EQ(Count("请先加载广告"), 1);
  EXPECT_EQ(video.shows, 1);
  Report(video, [](AdListener& l) {
    // Verification is false and completion comes twice, yet the callback runs exactly once.
    l.OnRewarded(false, 1, "tip");
    l.OnVideoCompleted();
    l.OnVideoCompleted();
  });
  EXPECT_TRUE(platform::Log::WasWritten("verify:False amount:1 name:tip"));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
}

TEST_F(PangleTest, HeldAdsRefuseLoadsAndTheBannerStaysHeldWhenShown) {
  tt->LoadBannerAd();
  FakeAd& banner = *fake->Of(AdKind::Banner).at(0);
  Report(banner, [](AdListener& l) { l.OnAdLoaded(); });
  EXPECT_TRUE(platform::Log::WasWritten("OnNativeAdLoad"));
  tt->ShowBannerAd();
  EXPECT_EQ(banner.shows, 1);
  tt->LoadBannerAd();
  EXPECT_TRUE(platform::Log::WasWritten("广告已经加载"));
  EXPECT_EQ(fake->Of(AdKind::Banner).size(), 1u);

  tt->ShowInterAd();
  EXPECT_EQ(Count("请先加载广告"), 1);
  tt->LoadInterAd();
  FakeAd& inter = *fake->Of(AdKind::Interstitial).at(0);
  Report(inter, [](AdListener& l) { l.OnError({40001, "no ad"}); });
  EXPECT_TRUE(platform::Log::WasWritten("onExpressAdError: no ad"));
  EXPECT_FALSE(tt->IsInterAdReady());
  // The same ad reports a load after its error and is held from then on.
  Report(inter, [](AdListener& l) { l.OnAdLoaded(); });
  tt->LoadInterAd();
  EXPECT_EQ(fake->Of(AdKind::Interstitial).size(), 1u) << "a held interstitial makes the load silent";
  tt->ShowInterAd();
  EXPECT_EQ(inter.shows, 1);
  EXPECT_FALSE(tt->IsInterAdReady());
  // A shown report is still logged although the adapter no longer holds the ad.
  Report(inter, [](AdListener& l) { l.OnAdShown(); });
  EXPECT_TRUE(platform::Log::WasWritten("express OnAdShow,type:1"));
}
