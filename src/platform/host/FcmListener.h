#pragma once
#include <string>

namespace platform {

/// "com.m3839.fcm.sdk.IHykbFcmListener": the anti-addiction service's one report. It arrives
/// on the service's own thread.
class FcmListener {
public:
  virtual ~FcmListener() = default;
  virtual void onFcm(int code, const std::string& msg) = 0;
};

} // namespace platform
