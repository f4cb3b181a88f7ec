/*
 * Creates house ads, deals them titles in turn and carries their reports. Ads hold a reference
 * back to the network and send both their load results and their listener calls through Report,
 * which options can redirect to the frame thread.
 */
#include "platform/host/HouseAdNetwork.h"

#include "platform/host/HouseAd.h"
#include "platform/log/Log.h"
#include "platform/time/MainThreadQueue.h"

namespace platform {

HouseAdNetwork::HouseAdNetwork(std::string sdkName, HouseAdOptions options, MainThreadQueue& mainThread)
    : sdkName_(std::move(sdkName)), options_(options), mainThread_(mainThread) {}

bool HouseAdNetwork::Init(const std::string& appId) {
  // started() tests appId_ for being non-empty, so an empty id must not be stored as a successful
  // start.
  if (appId.empty()) {
    Log::Error("house ads " + sdkName_ + ": no app id to start with");
    return false;
  }
  appId_ = appId;
  Log::Info("house ads " + sdkName_ + ": started for app " + appId +
            (options_.failLoads ? " (every load fails: TRICKFALL_ADS_FAIL)" : ""));
  return true;
}

std::shared_ptr<Ad> HouseAdNetwork::Create(const AdSlot& slot) { return std::make_shared<HouseAd>(*this, slot); }

void HouseAdNetwork::SetHouseAds(std::vector<HouseAdTitle> titles) {
  titles_ = std::move(titles);
  nextTitle_ = 0;
}

bool HouseAdNetwork::NextTitle(HouseAdTitle& out) {
  if (titles_.empty()) return false;
  // The counter keeps growing and the remainder picks the title: three titles go 0, 1, 2, 0.
  out = titles_[nextTitle_++ % titles_.size()];
  return true;
}

void HouseAdNetwork::Report(std::chrono::milliseconds delay, std::function<void()> report) {
  if (!options_.reportOnFrameThread) return reports_.After(delay, std::move(report));
  // The delay still runs on the report thread; only the call itself moves.
  reports_.After(delay, [this, report = std::move(report)]() mutable { mainThread_.Post(std::move(report)); });
}

void HouseAdNetwork::OnFrameThread(std::function<void()> work) { mainThread_.Post(std::move(work)); }

} // namespace platform
