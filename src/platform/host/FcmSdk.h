#pragma once
#include <chrono>
#include <memory>
#include <mutex>
#include <string>

#include "platform/host/FcmConfig.h"
#include "platform/host/ReportThread.h"

namespace platform {

class FcmHost;
class FcmListener;

/// "com.m3839.fcm.sdk.HykbFcmSDK", the HYKB store's anti-addiction service. The desktop's
/// service keeps the configuration it was started with and reports from a thread of its own,
/// as the store's library does: a code asked for by a test, or the one named by the
/// environment variable TRICKFALL_FCM_CODE ("1002", or "1000@3" for three seconds after start).
class FcmSdk {
public:
  FcmSdk();
  ~FcmSdk();
  FcmSdk(const FcmSdk&) = delete;
  FcmSdk& operator=(const FcmSdk&) = delete;

  void initSDK(const std::string& activity, FcmConfig config, std::shared_ptr<FcmListener> listener);
  void setDebug(bool debug);
  void destroy();

  /// "com.m3839.fcm.sdk.LaunchActivity.launchActivity": present while the started service shows.
  bool hasLaunchActivity() const;
  /// The launch activity's "exit".
  void exitLaunchActivity();
  /// On the device: every call goes to the service over the JNI bridge instead of the stand-in.
  void UseHost(std::shared_ptr<FcmHost> host);

  /// Reports `code` from the service's thread `delay` from now (ignored until started).
  void Report(int code, std::string msg, std::chrono::milliseconds delay = {});
  /// Waits until no report is due; false after `timeout`.
  bool WaitIdle(std::chrono::milliseconds timeout) { return thread_.WaitIdle(timeout); }

  bool started() const;
  bool destroyed() const;
  bool debug() const;
  /// The configuration of the last start.
  FcmConfig config() const;
  /// The service's own text for each code it reports.
  static std::string MessageOf(int code);

private:
  void ReportFromEnvironment();

  mutable std::mutex mutex_;
  FcmConfig config_;
  std::shared_ptr<FcmListener> listener_;
  bool started_ = false;
  bool destroyed_ = false;
  bool debug_ = false;
  bool launchActivity_ = false;
  std::shared_ptr<FcmHost> host_;
  ReportThread thread_; ///< last: joins before the listener goes
};

} // namespace platform
