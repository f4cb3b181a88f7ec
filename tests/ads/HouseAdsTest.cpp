/*
 * Drives the desktop's ad network through the mediation and the Tencent adapter, from a load to
 * the promotion on screen and its close button. Two clocks matter: loads and reports take real
 * time on another thread, while the promotion counts game time in frames. FramesUntil lets both
 * run, whereas Settle lets only real time pass, so reports can arrive without the countdown
 * moving.
 */
#include <chrono>
#include <functional>
#include <thread>

#include "AdsFixture.h"
#include "platform/host/HostScreen.h"
#include "platform/host/HouseAdNetwork.h"
#include "platform/host/Promotion.h"
#include "platform/input/Input.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace {
platform::HouseAdOptions Quick(bool fail = false) {
  platform::HouseAdOptions o;
  o.loadMilliseconds = 20;
  o.failLoads = fail;
  return o;
}
} // namespace

/// The desktop's own network behind the real adapter.
class HouseAdsTest : public AdsFixture {
protected:
  void StartHouse(platform::HouseAdOptions options) {
    Start(std::make_shared<platform::HouseAdNetwork>("gdt", options, rt->mainThread()));
    // The network is fetched back from the host, where Start has just put it, so this has to
    // follow Start.
    rt->host().ads("gdt").SetHouseAds(
        {{"Sky Hopper", "Hop from cloud to cloud.", "https://taptap.tovu.example/app/skyhopper"}});
  }
  /// Runs frames until `done` holds; the network reports in real time.
  bool FramesUntil(const std::function<bool()>& done) {
    // At 4 ms of sleep a round, 500 rounds give a 20 ms load at least 2 s to arrive.
    for (int i = 0; i < 500 && !done(); ++i) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return done();
  }
  /// Frames that let the report thread's answers reach the frame thread, without game time.
  void Settle() {
    // Ten sleeps of 5 ms give the reports at least 50 ms to come in.
    for (int i = 0; i < 10; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      rt->Frame(0);
    }
  }
  // The host screen's last layer as a promotion; null with no host screen, no layers, or another
  // kind of layer last.
  platform::Promotion* Showing() {
    auto* screen = platform::HostScreen::Find();
    if (!screen || screen->layers().empty()) return nullptr;
    return dynamic_cast<platform::Promotion*>(screen->layers().back().get());
  }
  void ClickClose() {
    auto l = platform::Promotion::LayoutFor(
        static_cast<float>(platform::Screen::width()), static_cast<float>(platform::Screen::height()));
    auto* input = platform::Input::Instance();
    // Press and release both go in before the one frame that handles them.
    input->InjectPointer(0, l.close.center(), true);
    input->InjectPointer(0, l.close.center(), false);
    Frames(1);
  }
};

TEST_F(HouseAdsTest, RewardedVideoGrantsOnlyAfterFiveSecondsOfGameTime) {
  StartHouse(Quick());
  manager->LoadRewardVideo();
  ASSERT_TRUE(FramesUntil([] { return GdtSDK::Instance()->IsRewardVideoReady(); }));
  int granted = 0;
  std::thread::id ranOn;
  manager->ShowRewardVideo([&] {
    ++granted;
    ranOn = std::this_thread::get_id();
  });
  ASSERT_NE(Showing(), nullptr);
  EXPECT_TRUE(Showing()->rewarded());

  rt->Run(149, 1.0f / 30); // 4.97 s
  Settle();
  EXPECT_EQ(granted, 0);
  // About 0.03 s remains, which the countdown still shows as 1.
  EXPECT_EQ(Showing()->secondsLeft(), 1);
  Frames(1);
  Settle();
  EXPECT_EQ(granted, 1);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnRewarded"), 1);

  ClickClose();
  EXPECT_EQ(Showing(), nullptr);
  const auto& pointers = platform::Input::pointers();
  ASSERT_EQ(pointers.size(), 1u);
  EXPECT_TRUE(pointers[0].takenByUI) << "the game under the promotion does not see the press";
  Settle();
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnAdClosed"), 1);
  EXPECT_EQ(granted, 1);
}

TEST_F(HouseAdsTest, ClosingEarlyGrantsNothing) {
  StartHouse(Quick());
  manager->LoadRewardVideo();
  ASSERT_TRUE(FramesUntil([] { return GdtSDK::Instance()->IsRewardVideoReady(); }));
  int granted = 0;
  manager->ShowRewardVideo([&] { ++granted; });
  rt->Run(60, 1.0f / 30);
  ClickClose();
  EXPECT_EQ(Showing(), nullptr);
  // Five more seconds after the close bring the total to 7 s, so a countdown still running would
  // grant here.
  rt->Run(150, 1.0f / 30);
  Settle();
  EXPECT_EQ(granted, 0);
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnAdClosed"), 1);
  EXPECT_EQ(Count("GDT_Kirra: RewardVideo OnRewarded"), 0);
}

TEST_F(HouseAdsTest, FailingLoadsReportAnErrorAndTheShowToasts) {
  StartHouse(Quick(true));
  manager->LoadRewardVideo();
  ASSERT_TRUE(FramesUntil([this] { return Count("GDT_Kirra: RewardVideo OnError") == 1; }));
  manager->ShowRewardVideo([] { FAIL() << "no video, no reward"; });
  EXPECT_EQ(Showing(), nullptr);
  EXPECT_EQ(Toasts(), 1);
}

TEST_F(HouseAdsTest, TheToastIsDrawnAtTheBottomCentreForAShortTime) {
  rt->host().ShowToast("广告还没准备好(G)", 2.0f);
  Frames(1);
  auto* renderer = rt->GetService<platform::Renderer>();
  ASSERT_NE(renderer, nullptr);
  // The probe sits 113 units up a 750-unit-high screen; at 1500 pixels high the unit is 2 and y is
  // 226.
  float unit = platform::Screen::height() / 750.0f;
  int x = platform::Screen::width() / 2, y = static_cast<int>(113 * unit);
  platform::Color pill = renderer->ReadPixel(x, y);
  EXPECT_NEAR(pill.r, 0x2B / 255.0f, 0.02f);
  EXPECT_NEAR(pill.b, 0x42 / 255.0f, 0.02f);
  // 60 frames at 1/30 s cover the toast's whole 2 s, on top of the frame already run.
  rt->Run(60, 1.0f / 30);
  EXPECT_NE(renderer->ReadPixel(x, y), pill);
}
