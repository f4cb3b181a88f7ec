#pragma once
#include <jni.h>

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/time/MainThreadQueue.h"

namespace platform {

class HostBridge;

/// The game's half of every call into the Android host, over JNI: the application class's
/// statics, the toast plug-in, external storage and the Tencent ads; the other SDKs' calls
/// (`JniPangleNetwork`, `JniFcm`) go through it. Host classes are found through the activity's class loader, so they
/// resolve from any thread. A missing class or method, or a Java exception, is logged and
/// answered as a missing host: nothing is thrown into the game, nothing crashes.
/// Listener reports arrive on the JVM's threads and are handed to the frame thread.
class JniHost {
public:
  /// One report of a host listener: what happened, a number and a text that go with it.
  using Report = std::function<void(const std::string& event, int code, const std::string& text)>;
  /// One report of an app download started from an ad.
  using DownloadReport = std::function<void(
      const std::string& event, std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
      const std::string& appName)>;

  static constexpr const char* kToastClass = "com.tovu.toast.ToastPlugin";
  static constexpr const char* kEnvironmentClass = "android.os.Environment";
  static constexpr const char* kRewardVideoClass = "com.qq.e.ads.rewardvideo.RewardVideoAD";
  static constexpr const char* kReportsClass = "com.tovu.trickfall.bridge.NativeReports";
  static constexpr const char* kRewardProxyClass = "com.tovu.trickfall.bridge.RewardVideoListenerProxy";
  static constexpr const char* kInterstitialClass = "com.qq.e.ads.interstitial2.UnifiedInterstitialAD";
  static constexpr const char* kInterstitialProxyClass = "com.tovu.trickfall.bridge.InterstitialListenerProxy";
  static constexpr const char* kBannerClass = "com.qq.e.ads.banner2.UnifiedBannerView";
  static constexpr const char* kBannerProxyClass = "com.tovu.trickfall.bridge.BannerListenerProxy";
  static constexpr const char* kAdViewsClass = "com.tovu.trickfall.bridge.AdViews";

  /// `activity`: the game's activity (its class loader finds the host's classes).
  JniHost(JavaVM* vm, jobject activity, MainThreadQueue& frameThread);
  ~JniHost();
  JniHost(const JniHost&) = delete;
  JniHost& operator=(const JniHost&) = delete;

  /// Connects the listener proxies' reports to this bridge; false (logged) without them.
  bool Install();
  /// Makes the host bridge's static calls, the activity's finish and the anti-addiction
  /// service (`JniFcm`) go to the device's classes through this bridge.
  void ServeCallsOf(HostBridge& bridge);

  /// A static method of a host class taking texts; its text (or "" for a void method).
  std::optional<std::string> CallStatic(
      const std::string& className, const std::string& method, const std::vector<std::string>& args = {});
  bool ShowToast(const std::string& text, float seconds);
  std::optional<std::string> ExternalStorageDirectory();

  /// Loads a Tencent rewarded video for `posId`; its reports go to `onReport` on the frame thread.
  bool LoadRewardVideo(const std::string& posId, bool muted, Report onReport);
  bool ShowRewardVideo();
  /// Loads a Tencent unified interstitial for `posId`; its reports go to `onReport` on the frame thread.
  bool LoadInterstitial(const std::string& posId, bool muted, Report onReport);
  bool ShowInterstitial();
  /// Puts a Tencent unified banner for `posId` over the game (at least `width` × `height` points,
  /// wrap-content) and loads it; it shows itself once loaded. Its reports go to `onReport` on the
  /// frame thread. A banner already there is closed first.
  bool LoadBanner(const std::string& posId, int width, int height, Report onReport);
  /// True while a banner is over the game.
  bool HasBanner() const { return banner_ != nullptr; }
  /// Takes the banner off the game and destroys it; false (logged) without one.
  bool CloseBanner();

  /// Calls "finish" on the game's activity.
  bool FinishActivity();

  /// Called by the proxies' native methods, on whatever thread the JVM reports from.
  void Deliver(std::int64_t listener, std::string event, int code, std::string text);
  void DeliverDownload(
      std::int64_t listener, std::string event, std::int64_t totalBytes, std::int64_t currBytes, std::string fileName,
      std::string appName);

  /// The JVM and the game's activity (a global reference), for the other SDKs' calls.
  JavaVM* vm() const { return vm_; }
  jobject activity() const { return activity_; }
  /// A host class through the activity's class loader; null (with `error`) when it is missing.
  jclass FindClass(JNIEnv* env, const std::string& name, std::string& error);
  /// A listener proxy of `proxyClass` whose reports reach `report`; null (with `error`) without it.
  jobject NewListener(JNIEnv* env, const char* proxyClass, Report report, std::string& error);
  /// A download listener proxy of `proxyClass` whose reports reach `report`; null without it.
  jobject NewDownloadListener(JNIEnv* env, const char* proxyClass, DownloadReport report, std::string& error);
  /// Logs "host: what: why"; false, for the caller to answer with.
  static bool Failed(const std::string& what, const std::string& why);
  /// Calls a void method taking nothing on `target`; false (logged) without one or on an exception.
  bool CallVoid(jobject target, const char* method, const char* what);

private:
  /// A proxy of `proxyClass` made with the id of `report`, kept in `into`.
  template <typename Fn>
  jobject
  NewProxy(JNIEnv* env, const char* proxyClass, std::map<std::int64_t, Fn>& into, Fn report, std::string& error);
  /// Hands `values` to the report `listener` names in `from`, on the frame thread.
  template <typename Fn, typename... Values>
  void Post(const std::map<std::int64_t, Fn>& from, std::int64_t listener, Values... values);
  template <typename Fn>
  std::int64_t AddListener(std::map<std::int64_t, Fn>& into, Fn report);

  JavaVM* vm_;
  jobject activity_ = nullptr;     ///< global reference
  jobject classLoader_ = nullptr;  ///< global reference: the activity's loader
  jobject rewardVideo_ = nullptr;  ///< global reference to the loaded rewarded video
  jobject interstitial_ = nullptr; ///< global reference to the loaded interstitial
  jobject banner_ = nullptr;       ///< global reference to the banner over the game
  MainThreadQueue& frameThread_;
  std::mutex mutex_;
  std::map<std::int64_t, Report> listeners_;
  std::map<std::int64_t, DownloadReport> downloads_;
};

} // namespace platform
