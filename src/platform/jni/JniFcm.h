#pragma once
#include <jni.h>

#include <memory>

#include "platform/host/FcmHost.h"

namespace platform {

class JniHost;
class JniThread;

/// The HYKB store's anti-addiction service over the JNI bridge (`FcmSdk::UseHost`): the
/// configuration built by "com.m3839.fcm.sdk.HykbFcmSDKConfig$Builder" in the builder's order,
/// the service started with our listener proxy, whose codes reach the listener on the frame
/// thread, and the service's launch activity read from its static field.
class JniFcm final : public FcmHost {
public:
  static constexpr const char* kBuilderClass = "com.m3839.fcm.sdk.HykbFcmSDKConfig$Builder";
  static constexpr const char* kServiceClass = "com.m3839.fcm.sdk.HykbFcmSDK";
  static constexpr const char* kLaunchActivityClass = "com.m3839.fcm.sdk.LaunchActivity";
  static constexpr const char* kProxyClass = "com.tovu.trickfall.bridge.FcmListenerProxy";

  explicit JniFcm(JniHost& host);
  ~JniFcm() override;
  JniFcm(const JniFcm&) = delete;
  JniFcm& operator=(const JniFcm&) = delete;

  bool Start(const FcmConfig& config, std::shared_ptr<FcmListener> listener) override;
  void SetDebug(bool debug) override;
  void Destroy() override;
  /// Reads the static "launchActivity" and keeps what it holds for the exit; false when it holds
  /// none or the class is absent (logged).
  bool HasLaunchActivity() override;
  void ExitLaunchActivity() override;

private:
  /// The configuration object the builder made; null (logged) when it could not.
  jobject Build(const JniThread& t, const FcmConfig& config);

  JniHost& host_;
  JavaVM* vm_;
  jobject service_ = nullptr;        ///< global reference to the started service
  jobject launchActivity_ = nullptr; ///< global reference to the launch activity last read
};

} // namespace platform
