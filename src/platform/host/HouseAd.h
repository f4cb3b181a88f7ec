#pragma once
// Private to its folder: only the sources beside it include it.
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/host/Ad.h"
#include "platform/host/HouseAdTitle.h"

namespace platform {

class HouseAdNetwork;
class HostLayer;
class AdListener;

/// One ad of the house network: a promotion of one of our titles for one slot.
/// Called on the main thread; its load finishes on the network's report thread.
class HouseAd final : public Ad, public std::enable_shared_from_this<HouseAd> {
public:
  enum class State { Empty, Loading, Loaded, Shown };

  HouseAd(HouseAdNetwork& network, AdSlot slot);

  const AdSlot& slot() const override { return slot_; }
  void SetListener(std::shared_ptr<AdListener> listener) override;
  void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) override;
  void SetVideoMuted(bool muted) override;
  void Load() override;
  void Show() override;
  void Close() override;

  State state() const;

private:
  std::shared_ptr<AdListener> listener() const;
  void FinishLoad(std::uint64_t load, bool filled, HouseAdTitle title);
  void Fail(int code, const std::string& message);
  void OpenPromotion();
  void OpenBanner();
  void OpenStorePage(const HouseAdTitle& title);

  HouseAdNetwork& network_;
  AdSlot slot_;
  mutable std::mutex mutex_; ///< the state is read on the main thread and changed by loads finishing
  std::shared_ptr<AdListener> listener_;
  State state_ = State::Empty;
  std::uint64_t loads_ = 0; ///< a load's report only counts if no later load started
  bool showWhenLoaded_ = false;
  HouseAdTitle title_;
  std::weak_ptr<HostLayer> layer_;
};

} // namespace platform
