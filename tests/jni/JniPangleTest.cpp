// The Pangle SDK and the host's native ad manager over JNI, driven by the game's adapter.
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "JniFixture.h"
#include "ads/TTSDK.h"
#include "platform/host/AdDownloadListener.h"
#include "platform/host/HostBridge.h"
#include "platform/jni/JniPangleNetwork.h"
#include "platform/object/Scene.h"

namespace jnitest {
namespace {

// JNI takes class names with slashes instead of dots. The tests use these two to read what the
// Java side noted in static fields.
constexpr const char* kLoader = "com/bytedance/sdk/openadsdk/TTAdNative";
constexpr const char* kManager = "com/bytedance/android/NativeAdManager";

/// The game's Pangle adapter on a run as on the device, its network the SDK's over the bridge.
class PangleBridge : public JniBridge {
protected:
  // The order follows the dependencies: the base creates the host, the network is built on that
  // host, and the network is registered as "pangle" before the TTSDK component comes to life. The
  // "shown" text is static in Java and grows with each ad, so it is emptied for every test.
  void SetUp() override {
    JniBridge::SetUp();
    rt = std::make_unique<platform::Runtime>(AndroidRun());
    network = std::make_shared<platform::JniPangleNetwork>(*host);
    platform::HostBridge::Get().SetAds("pangle", network);
    tt = rt->scene().CreateObject("TTSDK")->AddComponent<TTSDK>();
    SetStaticText(kManager, "shown", "");
  }
  // Teardown runs against the order of SetUp. The runtime goes first, taking the scene and TTSDK
  // with it, then the network, and last the host on which the network was built.
  void TearDown() override {
    frameThread.Drain(); // what is still queued runs while the bridge is there
    rt.reset();
    network.reset();
    JniBridge::TearDown();
  }

  std::unique_ptr<platform::Runtime> rt;
  std::shared_ptr<platform::JniPangleNetwork> network;
  // Owned by the scene, so it is valid until rt is reset.
  TTSDK* tt = nullptr;
};

TEST_F(PangleBridge, ARewardedVideoRewardsTheGameOnceOnTheFrameThread) {
  tt->rewardVideoCodeId = "945000001";
  tt->LoadRewardVideoAd("tip", 1, platform::AdOrientation::Vertical);
  EXPECT_FALSE(tt->IsRewardVideoReaday()) << "nothing runs on the SDK's thread";
  frameThread.Drain();
  ASSERT_TRUE(tt->IsRewardVideoReaday());
  // The loader's record of builder calls, in order. The caller gave the code id, reward name,
  // amount and orientation; the image size, user id and media extra were filled in by the adapter.
  EXPECT_EQ(
      StaticText(kLoader, "lastSlot"),
      "setCodeId 945000001, setSupportDeepLink true, setImageAcceptedSize 1080x1920, setRewardName tip, "
      "setRewardAmount 1, setUserID user123, setMediaExtra media_extra, setOrientation 1, build");
  EXPECT_TRUE(Logged("OnRewardVideoCached"));

  std::vector<std::thread::id> rewards;
  // The callback notes its thread, so comparing with a vector of one id checks two things
  // together: the reward came once, and on the frame thread.
  tt->ShowRewardVideo([&] { rewards.push_back(std::this_thread::get_id()); });
  EXPECT_FALSE(tt->IsRewardVideoReaday()) << "released once shown";
  EXPECT_TRUE(rewards.empty());
  frameThread.Drain();
  EXPECT_EQ(rewards, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_TRUE(Logged("verify:True amount:1 name:tip"));
  EXPECT_TRUE(Logged("下载中，点击下载区域暂停")) << "the download listener attached on load hears the SDK";
  EXPECT_TRUE(Logged("rewardVideoAd close"));
}

/// Writes down a finished download.
struct DownloadLog final : platform::AdDownloadListener {
  std::vector<std::string> events;
  void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName, const std::string& appName) override {
    events.push_back("finished " + std::to_string(totalBytes) + " " + fileName + " " + appName);
  }
};

TEST_F(PangleBridge, AnExpressInterstitialIsShownByTheHostsManagerAndAFailedLoadIsAnError) {
  platform::AdSlot slot = Slot(platform::AdKind::Interstitial, "945000002");
  slot.width = 350;
  slot.imageWidth = 1080;
  slot.imageHeight = 1920;
  struct Miss {
    const char* codeId;
    const char* event;
  };
  // Three ways for a load to fail. "nofill" passes on the SDK's own code 20001, while "empty" and
  // "throw" both arrive as -1. Each pass has a fresh log, so exactly one event per failure is
  // required.
  for (const Miss& miss : {Miss{"nofill", "error 20001"}, Miss{"empty", "error -1"}, Miss{"throw", "error -1"}}) {
    SCOPED_TRACE(miss.codeId);
    slot.placementId = miss.codeId;
    auto log = std::make_shared<AdLog>();
    auto ad = network->Create(slot);
    ad->SetListener(log);
    ad->Load();
    frameThread.Drain();
    EXPECT_EQ(log->events, std::vector<std::string>{miss.event});
  }
  EXPECT_TRUE(Logged("host: pangle loadInteractionExpressAd: java.lang.IllegalStateException: the SDK is not started"));

  slot.placementId = "945000002";
  auto log = std::make_shared<AdLog>();
  auto downloads = std::make_shared<DownloadLog>();
  auto ad = network->Create(slot);
  ad->SetListener(log);
  ad->Load();
  frameThread.Drain();
  // The slot sets a width of 350 and leaves the height alone, which reaches the SDK as 350.0x0.0.
  EXPECT_EQ(
      StaticText(kLoader, "lastSlot"),
      "setCodeId 945000002, setExpressViewAcceptedSize 350.0x0.0, setSupportDeepLink true, setAdCount 1, "
      "setImageAcceptedSize 1080x1920, build");
  ad->SetDownloadListener(downloads);
  ad->Show();
  // The manager draws the ad during Show itself, but what it reports is queued like the SDK's
  // events.
  EXPECT_EQ(StaticText(kManager, "shown"), "express GameActivity;");
  EXPECT_EQ(log->events, std::vector<std::string>{"loaded"}) << "the manager's reports wait for the frame thread";
  frameThread.Drain();
  EXPECT_EQ(log->events, (std::vector<std::string>{"loaded", "shown", "closed"}));
  // The size is above the 32-bit limit of 4294967295 on purpose: cut to 32 bits it would read
  // 705032704.
  EXPECT_EQ(downloads->events, std::vector<std::string>{"finished 5000000000 game.apk Game"});
}

TEST_F(PangleBridge, TheNativeBannerIsDrawnByTheHostsManagerAndStaysHeld) {
  // The counter is static and may already have been raised by earlier tests, so the check at the
  // end compares against this starting value.
  int loaders = StaticInt("com/bytedance/sdk/openadsdk/TTAdManager", "loadersMade");
  tt->bannerCodeId = "945000003";
  tt->LoadBannerAd();
  frameThread.Drain();
  ASSERT_NE(tt->mBannerAd, nullptr);
  EXPECT_EQ(
      StaticText(kLoader, "lastSlot"),
      "setCodeId 945000003, setSupportDeepLink true, setImageAcceptedSize 600x257, setNativeAdType 1, setAdCount 1, "
      "build");
  // Showing the banner does not use it up: the second call draws it again and mBannerAd stays set,
  // whereas a rewarded ad is released when shown.
  tt->ShowBannerAd();
  tt->ShowBannerAd();
  EXPECT_EQ(StaticText(kManager, "shown"), "banner GameActivity;banner GameActivity;");
  EXPECT_NE(tt->mBannerAd, nullptr);

  tt->rewardVideoCodeId = "945000001";
  tt->LoadRewardVideoAd("tip", 1, platform::AdOrientation::Horizontal);
  EXPECT_EQ(StaticInt("com/bytedance/sdk/openadsdk/TTAdManager", "loadersMade"), loaders + 1)
      << "one loader serves every load";
}

} // namespace
} // namespace jnitest
