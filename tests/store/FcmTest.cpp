/*
 * Drives the HYKBFcm component against the host's FcmSdk service inside the store fixture's
 * runtime. A test calls CallFcm, runs a frame so that the UI thread starts the service, then makes
 * the service report a code from its own thread. What the component does with that code, such as a
 * toast, a log line or closing the game, is checked only after one more frame, because the frame
 * is what carries the report over. The AndroidFcm variant repeats the start with the platform set
 * to android, where the component also builds its date lists.
 */
#include <gtest/gtest.h>

#include <thread>

#include "StoreFixture.h"
#include "platform/host/FcmSdk.h"
#include "platform/settings/Settings.h"
#include "store/HYKBFcm.h"

namespace {

using platform::Log;

class Fcm : public StoreFixture {
protected:
  void SetUp() override {
    StoreFixture::SetUp();
    fcm = scene().CreateObject("HYKBFcm")->AddComponent<HYKBFcm>();
    Frames(1);
  }
  platform::FcmSdk& service() { return rt->host().fcm(); }
  /// Starts the service the way the scene's binding does: handed to the UI thread.
  void Start() {
    // CallFcm only hands the start over, so the service counts as started after the next frame and
    // not before.
    fcm->CallFcm();
    Frames(1);
    ASSERT_TRUE(service().started());
  }
  /// A report made on the service's own thread, then the frame that hands it over.
  void Report(int code) {
    service().Report(code, platform::FcmSdk::MessageOf(code));
    // Waiting for the service's thread first makes sure the report is queued before the frame
    // runs. Without it the frame could pass too early and the checks would depend on timing.
    ASSERT_TRUE(service().WaitIdle(std::chrono::seconds(5)));
    Frames(1);
  }
  std::vector<std::string> Toasts() const {
    std::vector<std::string> out;
    for (const auto& t : rt->host().ActiveToasts()) out.push_back(t.text);
    return out;
  }
  HYKBFcm* fcm = nullptr;
};

TEST_F(Fcm, TheServiceIsBuiltInOrderFromTheConfiguration) {
  Start();
  platform::FcmConfig c = service().config();
  EXPECT_EQ(
      c.builderCalls,
      (std::vector<std::string>{
          "setNormalPlayTime", "setHolidayPlayTime", "setNightStartTime", "setNightEndTime", "setDefaultPassword",
          "setContact", "setHolidayList", "setWorkdayList", "build"}));
  EXPECT_FLOAT_EQ(c.normalPlayTime, 1.5f);
  EXPECT_FLOAT_EQ(c.holidayPlayTime, 1.5f);
  EXPECT_EQ(c.nightStartTime, "22");
  EXPECT_EQ(c.nightEndTime, "8");
  EXPECT_EQ(c.defaultPassword.size(), 4u);
  EXPECT_FALSE(c.contact.empty());
  EXPECT_EQ(c.holidayList, nullptr) << "the lists are only built on Android";
  EXPECT_EQ(c.workdayList, nullptr);
  EXPECT_TRUE(service().debug());
  EXPECT_TRUE(Log::WasWritten("Init hykb fcm start --------1"));
  EXPECT_TRUE(Log::WasWritten("Init hykb fcm end --------"));
}

TEST_F(Fcm, TheYouthModeReportsShowTheirToastsOnTheFrameThread) {
  Start();
  struct Case {
    int code;
    std::vector<std::string> toasts;
  };
  // Code 1004 has no toast of its own, so its empty list checks that such a report is logged and
  // otherwise shows nothing.
  const Case cases[] = {
      {1001, {"青少年模式已关闭"}}, {1002, {"青少年模式已开启"}}, {1003, {"游戏未设置找回密码联系方式"}}, {1004, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    Frames(90); // earlier toasts are gone
    // The steps of Report are written out here because the check for no toasts has to fall between
    // the wait and the frame.
    service().Report(c.code, platform::FcmSdk::MessageOf(c.code));
    ASSERT_TRUE(service().WaitIdle(std::chrono::seconds(5)));
    EXPECT_TRUE(Toasts().empty()) << "nothing reaches the game from the service's thread";
    Frames(1);
    EXPECT_EQ(Toasts(), c.toasts);
    EXPECT_TRUE(Log::WasWritten("code = " + std::to_string(c.code) + ",msg = " + platform::FcmSdk::MessageOf(c.code)));
  }
  EXPECT_FALSE(rt->quitRequested());
}

TEST_F(Fcm, RefusedPlayClosesTheGameWithItsSettingsKept) {
  rt->settings().SetInt("Chapter1MaxLevel", 7);
  Start();
  Report(1000);
  EXPECT_TRUE(rt->host().activityFinished());
  EXPECT_TRUE(Log::WasWritten("launchobject 不为空"));
  EXPECT_FALSE(service().hasLaunchActivity()) << "the launch activity was told to exit";
  EXPECT_TRUE(rt->quitRequested());
  // The path is copied out while the runtime still exists. The runtime is then destroyed and a
  // separate Settings object reads the file, so the 7 must have reached the disk.
  std::string file = rt->settings().file();
  rt.reset();
  EXPECT_EQ(platform::Settings(file).GetInt("Chapter1MaxLevel"), 7);
}

TEST_F(Fcm, RefusedPlayWithoutALaunchActivityStillFinishesTheActivity) {
  Start();
  // Using up the launch activity beforehand sends the same code 1000 down the other branch.
  service().exitLaunchActivity();
  Report(1000);
  EXPECT_TRUE(rt->host().activityFinished());
  EXPECT_TRUE(Log::WasWritten("launchobject 为空"));
  EXPECT_FALSE(Log::WasWritten("launchobject 不为空"));
}

TEST_F(Fcm, TheEnvironmentCanAskTheDesktopServiceForACode) {
  setenv("TRICKFALL_FCM_CODE", "1002@0.01", 1);
  Start();
  // The variable belongs to the whole process, so it is removed as soon as the service has started
  // and later tests do not see it.
  unsetenv("TRICKFALL_FCM_CODE");
  ASSERT_TRUE(service().WaitIdle(std::chrono::seconds(5)));
  Frames(1);
  EXPECT_EQ(Toasts(), std::vector<std::string>{"青少年模式已开启"});
}

TEST_F(Fcm, DestroyingTheComponentReleasesTheServiceAndDropsLateReports) {
  Start();
  scene().Destroy(fcm->gameObject());
  Frames(1);
  EXPECT_TRUE(service().destroyed());
  EXPECT_TRUE(Log::WasWritten("destroy : 游戏对象被销毁了"));
  // Code 1002 shows a toast while the component lives, so an empty list here means the report was
  // dropped. From here on fcm must not be used.
  Report(1002);
  EXPECT_TRUE(Toasts().empty());
}

class AndroidFcm : public Fcm {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    Fcm::Configure(o);
    o.platform = "android";
  }
};

TEST_F(AndroidFcm, OnAndroidTheDateListsAreBuiltAtTheFirstFrame) {
  Start();
  platform::FcmConfig c = service().config();
  ASSERT_NE(c.holidayList, nullptr);
  ASSERT_NE(c.workdayList, nullptr);
  EXPECT_EQ(c.holidayList->size(), 11u);
  EXPECT_EQ(c.holidayList->front(), "2020-06-25");
  EXPECT_EQ(c.holidayList->back(), "2020-10-08");
  EXPECT_EQ(*c.workdayList, (std::vector<std::string>{"2020-06-28", "2020-09-27", "2020-10-10"}));
  EXPECT_TRUE(Log::WasWritten("add holidayList------finish"));
}

TEST_F(AndroidFcm, WithTheServiceSwitchedOffNothingHappens) {
  TearDown();
  SetUp();
  auto* off = scene().CreateObject("Off")->AddComponent<HYKBFcm>();
  // The switch is turned off before the component's first frame runs.
  off->OpenFcm = false;
  Frames(1);
  // Start-up lines, including those of the fixture's own component, are dropped here so that the
  // final check covers only what follows.
  Log::ClearCaptured();
  off->CallFcm();
  Frames(1);
  off->InitDayList();
  EXPECT_EQ(off->holidayList, nullptr);
  EXPECT_TRUE(Log::Captured().empty());
}

} // namespace
