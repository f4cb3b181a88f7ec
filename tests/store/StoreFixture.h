#pragma once
#include <chrono>
#include <fstream>
#include <functional>
#include <thread>

#include "TestHttpsServer.h"
#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/host/HostBridge.h"

/// A headless game runtime whose web requests trust only the tests' own certificate, with a
/// private user data folder and the device online.
class StoreFixture : public RuntimeFixture {
protected:
  static constexpr float kTimeout = 5.0f;

  static const TestCertificate& Trusted() {
    static const TestCertificate c = TestCertificate::Make("IP:127.0.0.1");
    return c;
  }
  /// A certificate for 127.0.0.1 that the client is not told to trust.
  static const TestCertificate& Stranger() {
    static const TestCertificate c = TestCertificate::Make("IP:127.0.0.1");
    return c;
  }
  /// A trusted certificate, but for another host.
  static const TestCertificate& OtherHost() {
    static const TestCertificate c = TestCertificate::Make("DNS:elsewhere.example");
    return c;
  }
  void Configure(platform::RuntimeOptions& o) override {
    std::ofstream(dir_ / "trusted.pem") << Trusted().certificatePem << OtherHost().certificatePem;
    o.webCaFile = (dir_ / "trusted.pem").string();
    o.webTimeout = kTimeout;
    o.userDataDir = (dir_ / "user").string();
    o.language = "ChineseSimplified";
    o.debug = true;
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameTypes::Register(rt->types());
    rt->host().SetInternetReachability(true);
    platform::Log::StartCapture();
  }
  void TearDown() override {
    platform::Log::StopCapture();
    RuntimeFixture::TearDown();
  }
  /// Runs frames until `done` holds (false after 20 s of real time): frames run far faster than
  /// real time, so each yields a moment to the servers' threads.
  bool FramesUntil(const std::function<bool()>& done) {
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
      if (std::chrono::steady_clock::now() > limit) return false;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }
};
