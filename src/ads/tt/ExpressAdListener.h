#pragma once
#include <memory>

#include "platform/host/Ad.h"
#include "platform/host/AdListener.h"
#include "platform/object/Ref.h"

class TTSDK;

/// The Pangle reports of an express ad's load; `type` says where the ad goes (0 feed, 1 banner,
/// 2 interstitial).
class ExpressAdListener final : public platform::AdListener {
public:
  ExpressAdListener(platform::Ref<TTSDK> ttsdk, std::weak_ptr<platform::Ad> ad, int type)
      : ttsdk_(ttsdk), ad_(std::move(ad)), type_(type) {}
  void OnError(const platform::AdError& error) override;
  void OnAdLoaded() override;

private:
  platform::Ref<TTSDK> ttsdk_;
  std::weak_ptr<platform::Ad> ad_;
  int type_;
};
