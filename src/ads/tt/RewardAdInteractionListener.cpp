/*
 * Logs what happens to a shown rewarded video and passes its completion on to TTSDK.
 */
#include "ads/tt/RewardAdInteractionListener.h"

#include "ads/TTSDK.h"
#include "platform/log/Log.h"

void RewardAdInteractionListener::OnAdShown() { platform::Log::Info("rewardVideoAd show"); }
void RewardAdInteractionListener::OnAdClicked() { platform::Log::Info("rewardVideoAd bar click"); }
void RewardAdInteractionListener::OnAdClosed() { platform::Log::Info("rewardVideoAd close"); }
void RewardAdInteractionListener::OnVideoError() { platform::Log::Error("rewardVideoAd error"); }

void RewardAdInteractionListener::OnVideoCompleted() {
  // The report is dropped when Get() returns null.
  if (TTSDK* tt = ttsdk_.Get()) tt->OnRewardVideoComplete();
}

void RewardAdInteractionListener::OnRewarded(bool verified, int amount, const std::string& name) {
  // Logs the reward and does nothing else; a verified 5 of gold reads "verify:True amount:5
  // name:gold".
  platform::Log::Info(
      std::string("verify:") + (verified ? "True" : "False") + " amount:" + std::to_string(amount) + " name:" + name);
}
