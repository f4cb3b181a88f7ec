#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "platform/host/AdNetwork.h"
#include "platform/host/HouseAdOptions.h"
#include "platform/host/ReportThread.h"

namespace platform {

class MainThreadQueue;

/// The desktop's ad network: it fills every slot with a promotion of one of our own titles.
/// Loads take a moment and report from a thread of the network's own, like the real SDKs.
/// Its ads must not outlive it (the runtime destroys the scene before the host).
class HouseAdNetwork final : public AdNetwork {
public:
  HouseAdNetwork(std::string sdkName, HouseAdOptions options, MainThreadQueue& mainThread);

  bool Init(const std::string& appId) override;
  std::shared_ptr<Ad> Create(const AdSlot& slot) override;
  void SetHouseAds(std::vector<HouseAdTitle> titles) override;
  bool reportsOnFrameThread() const override { return options_.reportOnFrameThread; }

  const std::string& sdkName() const { return sdkName_; }
  const HouseAdOptions& options() const { return options_; }
  bool started() const { return !appId_.empty(); }
  /// The title the next load promotes (round robin); false when there is none.
  bool NextTitle(HouseAdTitle& out);
  /// Makes `report` on the network's report thread after `delay`.
  void Report(std::chrono::milliseconds delay, std::function<void()> report);
  /// Runs `work` on the frame thread.
  void OnFrameThread(std::function<void()> work);
  /// Waits until every report asked for so far has been made (a replay's way to let a load
  /// finish without counting on how fast frames run); false after `timeout`.
  bool WaitForReports(std::chrono::milliseconds timeout) { return reports_.WaitIdle(timeout); }

private:
  std::string sdkName_;
  HouseAdOptions options_;
  MainThreadQueue& mainThread_;
  std::string appId_;
  std::vector<HouseAdTitle> titles_;
  size_t nextTitle_ = 0;
  ReportThread reports_; ///< last: joined first, while everything its reports use is alive
};

} // namespace platform
