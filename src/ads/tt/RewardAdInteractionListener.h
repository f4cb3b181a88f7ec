#pragma once
#include "platform/host/AdListener.h"
#include "platform/object/Ref.h"

class TTSDK;

/// The Pangle reports of a shown rewarded video; the reward comes with the video's completion.
class RewardAdInteractionListener final : public platform::AdListener {
public:
  explicit RewardAdInteractionListener(platform::Ref<TTSDK> ttsdk) : ttsdk_(ttsdk) {}
  void OnAdShown() override;
  void OnAdClicked() override;
  void OnAdClosed() override;
  void OnVideoCompleted() override;
  void OnVideoError() override;
  void OnRewarded(bool verified, int amount, const std::string& name) override;

private:
  platform::Ref<TTSDK> ttsdk_;
};
