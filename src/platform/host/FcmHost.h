#pragma once
#include <memory>

#include "platform/host/FcmConfig.h"

namespace platform {

class FcmListener;

/// The device's anti-addiction service (the JNI bridge's), which `FcmSdk` hands its calls to
/// where one is installed; the desktop's stand-in answers otherwise.
class FcmHost {
public:
  virtual ~FcmHost() = default;
  /// Builds the configuration in the builder's order and starts the service; false when it cannot.
  virtual bool Start(const FcmConfig& config, std::shared_ptr<FcmListener> listener) = 0;
  virtual void SetDebug(bool debug) = 0;
  virtual void Destroy() = 0;
  /// Whether the service's launch activity is there.
  virtual bool HasLaunchActivity() = 0;
  /// Tells the launch activity that HasLaunchActivity saw to exit.
  virtual void ExitLaunchActivity() = 0;
};

} // namespace platform
