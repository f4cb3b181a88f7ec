/*
 * Keeps the state of the anti-addiction service and either forwards calls to an installed FcmHost
 * or plays the service itself. In the second case initSDK stores the listener, and Report delivers
 * codes to it later from thread_. The mutex guards the state shared with that thread.
 */
#include "platform/host/FcmSdk.h"

#include <cstdlib>

#include "platform/host/FcmHost.h"
#include "platform/host/FcmListener.h"
#include "platform/log/Log.h"

namespace platform {

FcmSdk::FcmSdk() = default;
FcmSdk::~FcmSdk() = default;

void FcmSdk::initSDK(const std::string& activity, FcmConfig config, std::shared_ptr<FcmListener> listener) {
  if (host_) {
    // The host gets copies, before config is moved from below. listener_ stays unset here, because
    // reports are the host's to make.
    bool started = host_->Start(config, listener);
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
    started_ = started;
    destroyed_ = false;
    return;
  }
  {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
    listener_ = std::move(listener);
    started_ = true;
    destroyed_ = false;
    launchActivity_ = true;
  }
  Log::Info("host: anti-addiction service started for " + activity);
  // Runs after the listener is stored and the lock released, since a report without delay may be
  // due at once.
  ReportFromEnvironment();
}

void FcmSdk::ReportFromEnvironment() {
  const char* value = std::getenv("TRICKFALL_FCM_CODE");
  if (!value || !*value) return;
  std::string text = value;
  size_t at = text.find('@');
  char* end = nullptr;
  long code = std::strtol(text.c_str(), &end, 10);
  // "1000@3" gives code 1000, as strtol stops at the '@', and a delay of 3000 ms; without '@' the
  // delay is 0.
  double seconds = at == std::string::npos ? 0 : std::strtod(text.c_str() + at + 1, nullptr);
  if (end == text.c_str() || seconds < 0) {
    Log::Error("host: TRICKFALL_FCM_CODE \"" + text + "\" is not CODE or CODE@SECONDS");
    return;
  }
  Report(static_cast<int>(code), MessageOf(static_cast<int>(code)),
         std::chrono::milliseconds(static_cast<long long>(seconds * 1000)));
}

void FcmSdk::setDebug(bool debug) {
  if (host_) host_->SetDebug(debug);
  std::lock_guard lock(mutex_);
  debug_ = debug;
}

void FcmSdk::destroy() {
  if (host_) host_->Destroy();
  std::lock_guard lock(mutex_);
  destroyed_ = true;
  started_ = false;
  launchActivity_ = false;
  // Reports still waiting then find no listener and are dropped; the configuration and debug flag
  // stay readable.
  listener_.reset();
}

bool FcmSdk::hasLaunchActivity() const {
  if (host_) return host_->HasLaunchActivity();
  std::lock_guard lock(mutex_);
  return launchActivity_;
}

void FcmSdk::exitLaunchActivity() {
  if (host_) host_->ExitLaunchActivity();
  std::lock_guard lock(mutex_);
  launchActivity_ = false;
}

void FcmSdk::UseHost(std::shared_ptr<FcmHost> host) { host_ = std::move(host); }

void FcmSdk::Report(int code, std::string msg, std::chrono::milliseconds delay) {
  thread_.After(delay, [this, code, msg = std::move(msg)] {
    std::shared_ptr<FcmListener> listener;
    {
      std::lock_guard lock(mutex_);
      // Looked up when the report is due, not when it was asked for. The copy keeps the listener
      // alive through the call, which runs unlocked so that onFcm may call back into this class.
      listener = listener_;
    }
    if (listener) listener->onFcm(code, msg);
  });
}

bool FcmSdk::started() const {
  std::lock_guard lock(mutex_);
  return started_;
}

bool FcmSdk::destroyed() const {
  std::lock_guard lock(mutex_);
  return destroyed_;
}

bool FcmSdk::debug() const {
  std::lock_guard lock(mutex_);
  return debug_;
}

FcmConfig FcmSdk::config() const {
  std::lock_guard lock(mutex_);
  return config_;
}

std::string FcmSdk::MessageOf(int code) {
  switch (code) {
    case 1000: return "未成年人当前时段不可游戏";
    case 1001: return "青少年模式已关闭";
    case 1002: return "青少年模式已开启";
    case 1003: return "未设置找回密码联系方式";
    default: return "未知状态";
  }
}

} // namespace platform
