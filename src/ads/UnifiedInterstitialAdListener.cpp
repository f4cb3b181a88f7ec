/*
 * Forwards the reports of one interstitial to the frame queue. A finished load goes to
 * GdtSDK::InterLoaded with the id of its load; the others, errors included, only add a log line
 * and change no ad state.
 */
#include "ads/UnifiedInterstitialAdListener.h"

#include "ads/GdtSDK.h"
#include "platform/time/MainThreadQueue.h"

// Takes the text by value and moves it into the task, which then owns it until the frame runs it;
// a line built at run time needs this.
void UnifiedInterstitialAdListener::LogOnFrame(std::string line, bool error) {
  frame_.Post([line = std::move(line), error] { GdtSDK::Log(line, error); });
}

void UnifiedInterstitialAdListener::OnAdLoaded() {
  // Carries the id by value, so GdtSDK can compare it with the current load when the task runs.
  frame_.Post([inter = inter_] { GdtSDK::InterLoaded(inter); });
}

void UnifiedInterstitialAdListener::OnError(const platform::AdError& error) {
  // Joined into a new string here, so the task keeps no reference to error after this call
  // returns.
  LogOnFrame("Inter OnError:" + error.message, true);
}

void UnifiedInterstitialAdListener::OnAdShown() { LogOnFrame("Inter OnAdShown"); }
void UnifiedInterstitialAdListener::OnAdExposured() { LogOnFrame("Inter OnAdExposured"); }
void UnifiedInterstitialAdListener::OnAdClicked() { LogOnFrame("Inter OnAdClicked"); }
void UnifiedInterstitialAdListener::OnAdLeaveApp() { LogOnFrame("Inter OnAdLeaveApp"); }
void UnifiedInterstitialAdListener::OnAdClosed() { LogOnFrame("Inter OnAdClosed"); }
void UnifiedInterstitialAdListener::OnVideoCached() { LogOnFrame("OnVideoCached"); }
void UnifiedInterstitialAdListener::OnVideoStarted() { LogOnFrame("Inter OnVideoStarted"); }
void UnifiedInterstitialAdListener::OnVideoCompleted() { LogOnFrame("Inter OnVideoCompleted"); }
void UnifiedInterstitialAdListener::OnVideoInit() { LogOnFrame("Inter OnVideoInit"); }
void UnifiedInterstitialAdListener::OnVideoLoading() { LogOnFrame("Inter OnVideoLoading"); }
void UnifiedInterstitialAdListener::OnVideoPaused() { LogOnFrame("Inter OnVideoPaused"); }
void UnifiedInterstitialAdListener::OnVideoError() { LogOnFrame("Inter OnVideoError", true); }
void UnifiedInterstitialAdListener::OnDetailPageShown() { LogOnFrame("Inter OnVideoDetailPageShown"); }
void UnifiedInterstitialAdListener::OnDetailPageClosed() { LogOnFrame("Inter OnVideoDetailPageClosed"); }
