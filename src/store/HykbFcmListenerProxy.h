#pragma once
#include <memory>

#include "platform/host/FcmListener.h"
#include "platform/object/Ref.h"

namespace platform {
class MainThreadQueue;
}
class HYKBFcm;

/// The game's "com.m3839.fcm.sdk.IHykbFcmListener": takes the service's reports on the service's
/// thread and hands them to the frame thread, where HYKBFcm answers them (if it still exists).
/// Made on the frame thread, and only through std::make_shared.
class HykbFcmListenerProxy : public platform::FcmListener, public std::enable_shared_from_this<HykbFcmListenerProxy> {
public:
  explicit HykbFcmListenerProxy(HYKBFcm* receiver);
  void onFcm(int code, const std::string& msg) override;

private:
  platform::MainThreadQueue& frameThread_;
  platform::Ref<HYKBFcm> receiver_; ///< touched on the frame thread only
};
