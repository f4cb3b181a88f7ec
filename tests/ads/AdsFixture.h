#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "FakeAdNetwork.h"
#include "ads/AdsTypes.h"
#include "ads/GdtSDK.h"
#include "ads/SDKManager.h"
#include "platform/RuntimeFixture.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"

/// A runtime with the mediation on an object, the Tencent route on, and a network in the
/// place of the SDK ("gdt").
class AdsFixture : public RuntimeFixture {
protected:
  void SetUp() override {
    RuntimeFixture::SetUp();
    AdsTypes::Register(rt->types());
    platform::Log::StartCapture();
    mainThread = std::this_thread::get_id();
  }
  void TearDown() override {
    platform::Log::StopCapture();
    RuntimeFixture::TearDown();
  }

  /// Installs `network` as the Tencent SDK and starts the mediation with `gad` on.
  void Start(std::shared_ptr<platform::AdNetwork> network, bool gad = true,
             std::vector<EADType> rewardQueue = {EADType::Gad}, std::vector<EADType> interQueue = {EADType::Gad}) {
    rt->host().SetAds("gdt", std::move(network));
    manager = scene().CreateObject("SDKManager")->AddComponent<SDKManager>();
    manager->Gad = gad;
    manager->rewardVideoQueue = std::move(rewardQueue);
    manager->interQueue = std::move(interQueue);
    Frames(2); // the mediation's first frame makes the holder, the adapter's starts the network
  }

  static int Count(const std::string& line) {
    auto lines = platform::Log::Captured();
    return static_cast<int>(std::count(lines.begin(), lines.end(), line));
  }
  int Toasts() const {
    int n = 0;
    for (const auto& t : rt->host().ActiveToasts()) n += t.text == "广告还没准备好(G)";
    return n;
  }

  SDKManager* manager = nullptr;
  std::thread::id mainThread;
};
