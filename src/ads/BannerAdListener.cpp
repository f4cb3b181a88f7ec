/*
 * Turns each banner report into a fixed log line. The callbacks all go through LogOnFrame, which
 * queues the line, so GdtSDK::Log runs when the queue is worked off and not inside the callback.
 */
#include "ads/BannerAdListener.h"

#include "ads/GdtSDK.h"
#include "platform/time/MainThreadQueue.h"

void BannerAdListener::LogOnFrame(const char* line, bool error) {
  // Only the pointer is captured, so the text must outlive the wait in the queue, as string
  // literals do. The listener itself is not captured and may be gone by then.
  frame_.Post([line, error] { GdtSDK::Log(line, error); });
}

void BannerAdListener::OnAdLoaded() { LogOnFrame("Banner OnAdLoaded"); }
// The details in the error are dropped; only the fact is logged.
void BannerAdListener::OnError(const platform::AdError&) { LogOnFrame("Banner OnError", true); }
void BannerAdListener::OnAdExposured() { LogOnFrame("Banner OnAdExposured"); }
void BannerAdListener::OnAdClicked() { LogOnFrame("Banner OnAdClicked"); }
void BannerAdListener::OnAdLeaveApp() { LogOnFrame("Banner OnAdLeaveApp"); }
void BannerAdListener::OnAdClosed() { LogOnFrame("Banner OnAdClosed"); }
void BannerAdListener::OnDetailPageShown() { LogOnFrame("Banner OnDetailPageShown"); }
void BannerAdListener::OnDetailPageClosed() { LogOnFrame("Banner OnDetailPageClosed"); }
