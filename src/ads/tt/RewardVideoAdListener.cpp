/*
 * Logs a rewarded video's load errors and caching, and hands the loaded ad to TTSDK.
 */
#include "ads/tt/RewardVideoAdListener.h"

#include "ads/TTSDK.h"
#include "platform/log/Log.h"

void RewardVideoAdListener::OnError(const platform::AdError& error) {
  platform::Log::Error("OnRewardError: " + error.message);
}

void RewardVideoAdListener::OnAdLoaded() {
  // The lock keeps the ad alive during the call below.
  auto ad = ad_.lock();
  if (TTSDK* tt = ttsdk_.Get(); tt && ad) tt->OnRewardVideoAdLoad(ad);
}

void RewardVideoAdListener::OnVideoCached() { platform::Log::Info("OnRewardVideoCached"); }
