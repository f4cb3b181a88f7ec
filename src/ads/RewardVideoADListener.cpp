/*
 * Posts each report of a rewarded video to the frame queue: load and reward carry the video's id
 * to GdtSDK, the rest become log lines.
 */
#include "ads/RewardVideoADListener.h"

#include "ads/GdtSDK.h"
#include "platform/time/MainThreadQueue.h"

// The task keeps only the pointer, so the text must outlive this call; the string literals passed
// below do.
void RewardVideoADListener::LogOnFrame(const char* line, bool error) {
  frame_.Post([line, error] { GdtSDK::Log(line, error); });
}

void RewardVideoADListener::OnAdLoaded() {
  // The id is copied into the task, which therefore doesn't need the listener when it runs.
  frame_.Post([video = video_] { GdtSDK::RewardVideoLoaded(video); });
}

void RewardVideoADListener::OnRewarded(bool, int, const std::string&) {
  frame_.Post([video = video_] { GdtSDK::RewardVideoRewarded(video); });
}

void RewardVideoADListener::OnVideoCached() { LogOnFrame("RewardVideo OnVideoCached"); }
void RewardVideoADListener::OnAdShown() { LogOnFrame("RewardVideo OnAdShown"); }
void RewardVideoADListener::OnAdExposured() { LogOnFrame("RewardVideo OnAdExposured"); }
void RewardVideoADListener::OnAdClicked() { LogOnFrame("RewardVideo OnAdClicked"); }
void RewardVideoADListener::OnVideoCompleted() { LogOnFrame("RewardVideo OnVideoCompleted"); }
void RewardVideoADListener::OnAdClosed() { LogOnFrame("RewardVideo OnAdClosed"); }
void RewardVideoADListener::OnError(const platform::AdError&) { LogOnFrame("RewardVideo OnError", true); }
