#pragma once
#include "platform/host/AdListener.h"

/// Logs the Pangle reports of a shown express ad, with the kind it was shown as.
class ExpressAdInteractionListener final : public platform::AdListener {
public:
  explicit ExpressAdInteractionListener(int type) : type_(type) {}
  void OnAdClicked() override;
  void OnAdShown() override;
  void OnAdClosed() override;
  void OnError(const platform::AdError& error) override;

private:
  int type_;
};
