#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/host/Ad.h"
#include "platform/host/HouseAdTitle.h"

namespace platform {

/// An advertising SDK of the host ("gdt" for Tencent, "pangle" for Pangle), as the game sees it.
class AdNetwork {
public:
  virtual ~AdNetwork() = default;
  /// Starts the network for the account `appId`; false when it cannot start.
  virtual bool Init(const std::string& appId) = 0;
  /// A new, unloaded ad for `slot`.
  virtual std::shared_ptr<Ad> Create(const AdSlot& slot) = 0;
  /// Our own titles the network promotes when it has no paid ad to fill a slot with.
  virtual void SetHouseAds(std::vector<HouseAdTitle> titles) = 0;
  /// True when reports come on the frame thread, false when on a thread of the network's own.
  virtual bool reportsOnFrameThread() const = 0;
};

} // namespace platform
