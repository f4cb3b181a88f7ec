#pragma once
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/AdListener.h"
#include "platform/host/AdNetwork.h"

/// An ad the test drives: it records what the adapter asks and reports what the test says.
class FakeAd final : public platform::Ad {
public:
  explicit FakeAd(platform::AdSlot slot) : slot_(std::move(slot)) {}
  const platform::AdSlot& slot() const override { return slot_; }
  void SetListener(std::shared_ptr<platform::AdListener> l) override { listener = std::move(l); }
  void SetDownloadListener(std::shared_ptr<platform::AdDownloadListener>) override {}
  void SetVideoMuted(bool m) override { muted = m; }
  void Load() override { ++loads; }
  void Show() override { ++shows; }
  void Close() override { ++closes; }

  /// Makes a report on a thread of its own, as the Tencent SDK does, and waits for it.
  void ReportFromWorker(const std::function<void(platform::AdListener&)>& report) {
    auto to = listener;
    std::thread worker([&] { report(*to); });
    worker.join();
  }

  std::shared_ptr<platform::AdListener> listener;
  int loads = 0, shows = 0, closes = 0;
  bool muted = true;

private:
  platform::AdSlot slot_;
};

/// A scriptable network in the place of the host's SDK.
class FakeAdNetwork final : public platform::AdNetwork {
public:
  bool Init(const std::string& id) override {
    appId = id;
    return true;
  }
  std::shared_ptr<platform::Ad> Create(const platform::AdSlot& slot) override {
    ads.push_back(std::make_shared<FakeAd>(slot));
    return ads.back();
  }
  void SetHouseAds(std::vector<platform::HouseAdTitle> t) override { titles = std::move(t); }
  bool reportsOnFrameThread() const override { return false; }

  /// The ads made for `kind`, oldest first.
  std::vector<FakeAd*> Of(platform::AdKind kind) const {
    std::vector<FakeAd*> out;
    for (const auto& a : ads)
      if (a->slot().kind == kind) out.push_back(a.get());
    return out;
  }

  std::string appId;
  std::vector<std::shared_ptr<FakeAd>> ads;
  std::vector<platform::HouseAdTitle> titles;
};
