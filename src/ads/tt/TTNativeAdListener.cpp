/*
 * Logs a failed native load and hands a loaded native ad to TTSDK.
 */
#include "ads/tt/TTNativeAdListener.h"

#include "ads/TTSDK.h"
#include "platform/log/Log.h"

void TTNativeAdListener::OnError(const platform::AdError& error) {
  platform::Log::Error("OnNativeAdError-------: " + error.message);
}

void TTNativeAdListener::OnAdLoaded() {
  if (TTSDK* tt = ttsdk_.Get()) tt->OnNativeAdLoad(ad_.lock());
}
