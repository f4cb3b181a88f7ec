#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class AdNetwork;
class FcmSdk;

/// A short notice the host draws over the game.
struct Toast {
  std::string text; ///< what it says
  double until = 0; ///< game time it disappears at
};

/// Everything the Android host application offers the game, in one place. On the desktop it is
/// real: links open in the system's handler, texts go to the clipboard, toasts are drawn over
/// the game, and the application class answers from the build's configuration.
class HostBridge {
public:
  using StaticMethod = std::function<std::string(const std::vector<std::string>& args)>;
  /// The device's host classes (the JNI bridge's CallStatic): nothing when the call failed.
  using HostStatics = std::function<std::optional<std::string>(
      const std::string& className, const std::string& method, const std::vector<std::string>& args)>;

  HostBridge();
  ~HostBridge();
  /// The host of the current runtime.
  static HostBridge& Get();

  /// Calls a static method of a host class ("com.tovu.trickfall.App", "GetChannel").
  /// Unknown classes or methods log an error and give "".
  std::string CallStatic(
      const std::string& className, const std::string& method, const std::vector<std::string>& args = {});
  /// Makes `className.method` answer calls (the desktop's stand-in for the Android class).
  void DefineStatic(const std::string& className, const std::string& method, StaticMethod body);
  /// On the device: every static call goes to the host's own classes instead of the stand-ins.
  void UseHostStatics(HostStatics statics) { hostStatics_ = std::move(statics); }

  /// Opens an http or https address with the system's handler; other schemes are refused.
  bool OpenUrl(const std::string& url);
  void SetClipboardText(const std::string& text);
  std::string GetClipboardText() const;
  /// Shows `text` over the game for `seconds` of game time.
  void ShowToast(const std::string& text, float seconds = 2.0f);
  /// Toasts still showing at the current game time.
  std::vector<Toast> ActiveToasts() const;
  /// The folder that plays the role of Android's external storage.
  std::string ExternalStorageDirectory() const;
  /// The application's private data folder that survives updates (created when missing).
  std::string PersistentDataPath() const;
  /// Where the runtime writes screenshots taken by name (created when missing).
  std::string ScreenshotDirectory() const;
  /// True when a host class with that name is present (any static method defined on it).
  bool HasClass(const std::string& className) const;
  /// Shows a folder in the system's file manager (argument vector, never a shell).
  bool OpenFolder(const std::string& path);
  /// The activity the game runs in.
  std::string CurrentActivity() const { return "com.tovu.trickfall.GameActivity"; }
  /// Whether the device reports any way to reach the internet: on the desktop, a network
  /// interface other than loopback that is up, unless set for tests.
  bool InternetReachable() const;
  void SetInternetReachability(std::optional<bool> reachable) { reachability_ = reachable; }
  /// Runs `work` on the host's UI thread (the desktop's is the frame thread, next frame).
  void RunOnUiThread(std::function<void()> work);
  /// Finishes the game's activity: the game closes at the end of the frame, settings kept.
  void FinishActivity();
  /// On the device: finishing also finishes the host's own activity (the JNI bridge's call).
  void UseHostFinish(std::function<void()> finish) { hostFinish_ = std::move(finish); }
  bool activityFinished() const { return activityFinished_; }
  /// The HYKB store's anti-addiction service.
  FcmSdk& fcm();
  /// Preferred system locales, most preferred first ("zh-CN", "en-US").
  std::vector<std::string> PreferredLocales() const;
  /// The system language: "ChineseSimplified", "ChineseTraditional", "English", … — from the
  /// preferred locales (zh-Hans/zh-CN/zh/zh-SG → simplified, zh-Hant/zh-TW/zh-HK/zh-MO → traditional),
  /// or the runtime's language override.
  std::string SystemLanguage() const;
  /// Keeps the screen awake (true) or gives the timeout back to the system.
  void SetScreenAlwaysOn(bool on);
  /// The advertising SDK `sdkName` ("gdt", "pangle"); on the desktop, our house-ads network.
  AdNetwork& ads(const std::string& sdkName);
  /// Puts `network` in the place of the SDK `sdkName` (tests script their own).
  void SetAds(const std::string& sdkName, std::shared_ptr<AdNetwork> network);
  /// The ad networks made or put in place so far, by SDK name.
  const std::map<std::string, std::shared_ptr<AdNetwork>>& adNetworks() const { return ads_; }
  /// Links opened so far (the desktop keeps them for tests and the log).
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }

private:
  std::map<std::string, StaticMethod> statics_;
  HostStatics hostStatics_;
  std::function<void()> hostFinish_;
  std::vector<Toast> toasts_;
  std::vector<std::string> openedUrls_;
  std::string clipboardFallback_;
  std::map<std::string, std::shared_ptr<AdNetwork>> ads_;
  std::optional<bool> reachability_;
  bool activityFinished_ = false;
  std::unique_ptr<FcmSdk> fcm_;
};

} // namespace platform
