/*
 * Declares the load listener of one rewarded video, which links the ad to the TTSDK object that
 * receives it.
 */
#pragma once
#include <memory>

#include "platform/host/Ad.h"
#include "platform/host/AdListener.h"
#include "platform/object/Ref.h"

class TTSDK;

/// The Pangle reports of one rewarded video's load.
class RewardVideoAdListener final : public platform::AdListener {
public:
  RewardVideoAdListener(platform::Ref<TTSDK> ttsdk, std::weak_ptr<platform::Ad> ad)
      : ttsdk_(ttsdk), ad_(std::move(ad)) {}
  void OnError(const platform::AdError& error) override;
  void OnAdLoaded() override;
  void OnVideoCached() override;

private:
  platform::Ref<TTSDK> ttsdk_;
  // Weak, so the listener does not keep the ad alive.
  std::weak_ptr<platform::Ad> ad_;
};
