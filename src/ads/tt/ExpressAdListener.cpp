/*
 * Logs a failed express load and hands a loaded ad, with its type, to TTSDK.
 */
#include "ads/tt/ExpressAdListener.h"

#include "ads/TTSDK.h"
#include "platform/log/Log.h"

void ExpressAdListener::OnError(const platform::AdError& error) {
  platform::Log::Error("onExpressAdError: " + error.message);
}

void ExpressAdListener::OnAdLoaded() {
  if (TTSDK* tt = ttsdk_.Get()) tt->OnExpressAdLoad(type_, ad_.lock());
}
