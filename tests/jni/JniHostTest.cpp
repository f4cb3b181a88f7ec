// The host application's classes, the Tencent SDK and the anti-addiction service over JNI.
#include <gtest/gtest.h>
#include <jni.h>

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "JniFixture.h"
#include "core/Main.h"
#include "platform/host/FcmListener.h"
#include "platform/host/HostBridge.h"
#include "platform/jni/JniAdNetwork.h"
#include "platform/jni/JniFcm.h"
#include "platform/object/Scene.h"
#include "store/HYKBFcm.h"

namespace jnitest {
namespace {

// CallStatic tells two outcomes apart: a string, which may be empty as it is for Share, means the
// class answered, and nullopt means that no answer came. A throwing method, a missing class and a
// missing method all end as nullopt. GetChannel is asked again at the end because a Java exception
// left pending would spoil the JNI calls that follow it.
TEST_F(JniBridge, AppClassAnswersAndAThrownExceptionOrAMissingClassIsAnsweredAsNoHost) {
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.App", "GetChannel"), "HYKB");
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.App", "Share", {"Trickfall: every level lies to you"}), "");
  EXPECT_EQ(StaticText("com/tovu/trickfall/App", "lastShare"), "Trickfall: every level lies to you");

  // The exception does not leave CallStatic. It becomes nullopt plus a log line made of class,
  // method and the exception's own text.
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.App", "OpenOnHYKB", {"186305"}), std::nullopt);
  EXPECT_TRUE(Logged("com.tovu.trickfall.App.OpenOnHYKB: java.lang.IllegalStateException: no store app for 186305"));
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.Missing", "GetChannel"), std::nullopt);
  EXPECT_TRUE(Logged("java.lang.ClassNotFoundException: com.tovu.trickfall.Missing"));
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.App", "NoSuchMethod"), std::nullopt);
  // The JVM is left clean for the next call.
  EXPECT_EQ(host->CallStatic("com.tovu.trickfall.App", "GetChannel"), "HYKB");
}

// HostBridge flattens the host's answer to a plain string: OpenOnHYKB gives nullopt when asked of
// the host directly, but an empty string here. A caller of the bridge therefore cannot tell a
// failed call from an empty answer.
TEST_F(JniBridge, TheHostBridgesStaticCallsGoToTheDevicesClasses) {
  platform::HostBridge bridge;
  host->ServeCallsOf(bridge);
  EXPECT_EQ(bridge.CallStatic("com.tovu.trickfall.App", "GetChannel"), "HYKB");
  EXPECT_EQ(bridge.CallStatic("com.tovu.trickfall.App", "OpenOnHYKB", {"186305"}), "")
      << "a failed call answers as no host";
}

TEST_F(JniBridge, TheChannelTheHostNamesIsTheBuildsChannel) {
  platform::Runtime rt(AndroidRun());
  // Main gets its answer through the shared bridge, so that instance has to be connected to the
  // host, not a local one as in the test above. One GetChannel call is checked for three effects:
  // the returned name, channelType and the log line.
  host->ServeCallsOf(platform::HostBridge::Get());
  Main* main = rt.scene().CreateObject("Main")->AddComponent<Main>();
  main->identifier = "com.tovu.trickfall";
  EXPECT_EQ(main->GetChannel(), "HYKB");
  EXPECT_EQ(main->channelType, EChannelType::HYKB);
  EXPECT_TRUE(Logged("cur channel HYKB"));
}

TEST_F(JniBridge, ToastPlugInAndExternalStorage) {
  EXPECT_TRUE(host->ShowToast("Progress is not saved yet", 2.5f));
  EXPECT_EQ(StaticText("com/tovu/toast/ToastPlugin", "lastText"), "Progress is not saved yet");
  EXPECT_EQ(host->ExternalStorageDirectory(), "/storage/emulated/0");
}

TEST_F(JniBridge, RewardedVideoReportsFromAJavaThreadReachTheFrameThreadOnce) {
  std::vector<std::pair<std::string, std::thread::id>> reports;
  // The callback writes into a local vector by reference, so reports must outlive every report
  // still queued. The thread id is taken inside the callback, as that is where the delivering
  // thread can be seen.
  auto record = [&](const std::string& event, int, const std::string&) {
    reports.emplace_back(event, std::this_thread::get_id());
  };
  // The callback given at load also hears the events of the later ShowRewardVideo, which takes
  // none of its own.
  ASSERT_TRUE(host->LoadRewardVideo("9081449395413432", false, record));
  EXPECT_TRUE(reports.empty()) << "nothing runs on the JVM's thread";
  frameThread.Drain();
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_EQ(reports[0].first, "OnAdLoaded");
  EXPECT_EQ(reports[1].first, "OnVideoCached");
  EXPECT_EQ(reports[0].second, std::this_thread::get_id());

  reports.clear();
  ASSERT_TRUE(host->ShowRewardVideo());
  frameThread.Drain();
  // The second Drain would bring out a report that had been queued twice or left in the queue. The
  // count below must still be 1 after it.
  frameThread.Drain();
  int rewarded = 0;
  for (const auto& [event, thread] : reports) rewarded += event == "OnRewarded";
  EXPECT_EQ(rewarded, 1);
  EXPECT_EQ(reports.back().first, "OnAdClosed");
}

TEST_F(JniBridge, InterstitialLoadsShowsAndReportsNoFillOnTheFrameThread) {
  std::vector<std::pair<std::string, int>> reports;
  auto record = [&](const std::string& event, int code, const std::string&) { reports.emplace_back(event, code); };
  // The placement id "nofill" makes the load fail. LoadInterstitial still returns true, since the
  // request was accepted; the failure comes later as OnError with the SDK's code 5004.
  ASSERT_TRUE(host->LoadInterstitial("nofill", true, record));
  frameThread.Drain();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_EQ(reports[0], (std::pair<std::string, int>{"OnError", 5004}));

  reports.clear();
  ASSERT_TRUE(host->LoadInterstitial("2041008945668154", true, record));
  // Show follows Load without a Drain between them, so the reports of both wait in one queue. The
  // single Drain below must deliver them in the order they happened, with OnAdLoaded first.
  ASSERT_TRUE(host->ShowInterstitial());
  EXPECT_TRUE(reports.empty());
  frameThread.Drain();
  std::vector<std::string> events;
  for (const auto& [event, code] : reports) events.push_back(event);
  EXPECT_EQ(events, (std::vector<std::string>{"OnAdLoaded", "OnAdShown", "OnAdExposured", "OnAdClosed"}));
}

TEST_F(JniBridge, TheAdaptersAdsAreTheSdksOwnOverTheBridge) {
  platform::JniAdNetwork network(*host);
  ASSERT_TRUE(network.Init("1200000001"));
  platform::AdSlot rewarded = Slot(platform::AdKind::RewardedVideo, "9081449395413432");
  // The reward name travels to the SDK with the slot and comes back in the "rewarded" event, which
  // is how the log below ends up with "tip".
  rewarded.rewardName = "tip";
  rewarded.rewardAmount = 1;
  auto log = std::make_shared<AdLog>();
  std::shared_ptr<platform::Ad> video = network.Create(rewarded);
  video->SetListener(log);
  video->Load();
  video->Show();
  frameThread.Drain();
  EXPECT_EQ(log->events, (std::vector<std::string>{"loaded", "cached", "shown", "rewarded 1 1 tip", "closed"}));

  // Both failing ads share one log, so two equal entries show that the interstitial and the banner
  // each reported their failure once.
  auto missed = std::make_shared<AdLog>();
  std::shared_ptr<platform::Ad> inter = network.Create(Slot(platform::AdKind::Interstitial, "nofill"));
  inter->SetListener(missed);
  inter->Load();
  std::shared_ptr<platform::Ad> banner = network.Create(Slot(platform::AdKind::Banner, "nofill"));
  banner->SetListener(missed);
  banner->Load();
  frameThread.Drain();
  EXPECT_EQ(missed->events, (std::vector<std::string>{"error 5004", "error 5004"}));
}

TEST_F(JniBridge, TheTencentBannerIsPutOverTheGameLoadedAndDestroyedOnClose) {
  // The view list is a static Java field and outlives a test, so it is emptied before the exact
  // comparison below.
  SetStaticText("android/app/Activity", "views", "");
  platform::JniAdNetwork network(*host);
  platform::AdSlot slot = Slot(platform::AdKind::Banner, "6021002801");
  slot.width = 375;
  slot.height = 60;
  auto log = std::make_shared<AdLog>();
  std::shared_ptr<platform::Ad> banner = network.Create(slot);
  banner->SetListener(log);
  banner->Load();
  banner->Show();
  EXPECT_TRUE(log->events.empty()) << "nothing runs on the JVM's thread";
  frameThread.Drain();
  EXPECT_EQ(log->events, (std::vector<std::string>{"loaded", "exposured"}));
  // 375 × 60 points on a screen of density 2; wrap-content at the bottom centre (80 | 1).
  EXPECT_EQ(StaticText("android/app/Activity", "views"), "+UnifiedBannerView 750x120 -2,-2 gravity 81;");

  // Close takes effect without a Drain: the view is already removed from the activity and
  // destroyed, and the host no longer holds a banner. The refusal of the later Show is also
  // reported at once, because its error is in the log with no Drain in between.
  banner->Close();
  EXPECT_EQ(
      StaticText("android/app/Activity", "views"), "+UnifiedBannerView 750x120 -2,-2 gravity 81;-UnifiedBannerView;");
  EXPECT_TRUE(StaticFlag("com/qq/e/ads/banner2/UnifiedBannerView", "destroyed"));
  EXPECT_FALSE(host->HasBanner());
  banner->Show();
  EXPECT_EQ(log->events.back(), "error -1") << "a closed banner is not shown";
}

/// Writes down the service's codes.
struct FcmLog final : platform::FcmListener {
  std::vector<int> codes;
  void onFcm(int code, const std::string&) override { codes.push_back(code); }
};

// The config goes in through JniFcm, and the test then reads back over raw JNI what the SDK class
// received. After that it plays the SDK's part by calling report itself, to follow the codes back
// to the listener.
TEST_F(JniBridge, AntiAddictionIsBuiltInOrderStartedAndItsCodesReachTheFrameThread) {
  platform::FcmConfig config;
  config.normalPlayTime = 1.5f;
  config.holidayPlayTime = 1.5f;
  config.nightStartTime = "22";
  config.nightEndTime = "8";
  config.defaultPassword = "2580";
  config.contact = "support@tovu.example";
  config.holidayList = std::make_shared<platform::HostList>(platform::HostList{"2020-06-25", "2020-06-26"});
  config.workdayList = std::make_shared<platform::HostList>(platform::HostList{"2020-06-28"});
  platform::JniFcm fcm(*host);
  auto log = std::make_shared<FcmLog>();
  ASSERT_TRUE(fcm.Start(config, log));
  fcm.SetDebug(true);
  {
    // A JNIEnv belongs to one thread, so it is taken from a JniThread whose scope covers the raw
    // JNI work and ends before the frame thread is drained.
    JniThread t(Vm());
    JNIEnv* env = t.env();
    jclass sdk = env->FindClass("com/m3839/fcm/sdk/HykbFcmSDK");
    jobject built = env->GetStaticObjectField(
        sdk, env->GetStaticFieldID(sdk, "lastConfig", "Lcom/m3839/fcm/sdk/HykbFcmSDKConfig;"));
    jclass cfg = env->FindClass("com/m3839/fcm/sdk/HykbFcmSDKConfig");
    jobject calls = env->GetObjectField(built, env->GetFieldID(cfg, "calls", "Ljava/util/List;"));
    jmethodID toString = env->GetMethodID(env->FindClass("java/lang/Object"), "toString", "()Ljava/lang/String;");
    // A Java list prints as "[a, b]", so one string comparison checks which setters ran, with what
    // values and in what order, with build last. The password setter is listed without its value,
    // and the two lists by their sizes, 2 and 1.
    EXPECT_EQ(
        t.FromJava(static_cast<jstring>(env->CallObjectMethod(calls, toString))),
        "[setNormalPlayTime 1.5, setHolidayPlayTime 1.5, setNightStartTime 22, setNightEndTime 8, setDefaultPassword, "
        "setContact support@tovu.example, setHolidayList 2, setWorkdayList 1, build]");
    EXPECT_TRUE(env->GetStaticBooleanField(sdk, env->GetStaticFieldID(sdk, "debug", "Z")));
    jmethodID report = env->GetStaticMethodID(sdk, "report", "(ILjava/lang/String;)V");
    for (int code : {1000, 1001, 1002, 1003})
      env->CallStaticVoidMethod(sdk, report, code, env->NewStringUTF("decided"));
    // CallStaticVoidMethod shows a Java exception only by leaving it pending, so it has to be
    // asked for here.
    ASSERT_FALSE(env->ExceptionCheck());
  }
  EXPECT_TRUE(log->codes.empty());
  frameThread.Drain();
  EXPECT_EQ(log->codes, (std::vector<int>{1000, 1001, 1002, 1003}));
  fcm.Destroy();
  EXPECT_TRUE(StaticFlag("com/m3839/fcm/sdk/HykbFcmSDK", "destroyed"));
}

TEST_F(JniBridge, RefusedPlayFromTheDevicesServiceFinishesTheActivityAndExitsALaunchActivity) {
  // The two passes differ in whether the SDK's LaunchActivity is there. The game's own activity
  // must finish and the runtime must be asked to quit in both; the launch activity exits in the
  // first alone.
  for (bool shown : {true, false}) {
    SCOPED_TRACE(shown);
    platform::Log::ClearCaptured();
    {
      JniThread t(Vm());
      JNIEnv* env = t.env();
      jclass launch = env->FindClass("com/m3839/fcm/sdk/LaunchActivity");
      env->CallStaticVoidMethod(launch, env->GetStaticMethodID(launch, "set", "(Z)V"), static_cast<jboolean>(shown));
      jclass activity = env->FindClass("android/app/Activity");
      // The flag is static and the first pass leaves it true. Without this reset the second pass
      // would succeed even if nothing finished the activity.
      env->SetStaticBooleanField(activity, env->GetStaticFieldID(activity, "finished", "Z"), JNI_FALSE);
    }
    platform::Runtime rt(AndroidRun());
    host->ServeCallsOf(platform::HostBridge::Get());
    HYKBFcm* fcm = rt.scene().CreateObject("HYKBFcm")->AddComponent<HYKBFcm>();
    fcm->InitSDK();
    {
      JniThread t(Vm());
      jclass sdk = t.env()->FindClass("com/m3839/fcm/sdk/HykbFcmSDK");
      t.env()->CallStaticVoidMethod(
          sdk, t.env()->GetStaticMethodID(sdk, "report", "(ILjava/lang/String;)V"), 1000, t.ToJava("refused"));
    }
    // The report crosses two queues, and the order of these lines matters: the runtime's queue
    // receives it when the bridge's queue is drained, so draining them the other way round would
    // leave the report waiting.
    frameThread.Drain();     // the bridge's report
    rt.mainThread().Drain(); // the game's listener hands it to HYKBFcm
    EXPECT_TRUE(StaticFlag("android/app/Activity", "finished"));
    EXPECT_EQ(StaticInt("com/m3839/fcm/sdk/LaunchActivity", "exits"), shown ? 1 : 0);
    EXPECT_TRUE(Logged(shown ? "launchobject 不为空" : "launchobject 为空"));
    EXPECT_TRUE(rt.quitRequested());
  }
}

} // namespace
} // namespace jnitest
