/*
 * Passes each service report to HYKBFcm as a task for the frame thread, dropping it if the proxy
 * or the receiver has gone by then.
 */
#include "store/HykbFcmListenerProxy.h"

#include "platform/runtime/Runtime.h"
#include "store/HYKBFcm.h"

HykbFcmListenerProxy::HykbFcmListenerProxy(HYKBFcm* receiver)
    : frameThread_(platform::Runtime::Current().mainThread()), receiver_(receiver) {}

void HykbFcmListenerProxy::onFcm(int code, const std::string& msg) {
  // The message is copied because the task may run after this call has returned. The weak pointer
  // is empty unless a shared_ptr owns the proxy, and the report would then be dropped.
  frameThread_.Post([self = weak_from_this(), code, msg] {
    auto proxy = self.lock();
    if (!proxy) return;
    if (HYKBFcm* fcm = proxy->receiver_.Get()) fcm->onFcm(code, msg);
  });
}
