#include <gtest/gtest.h>

#include "StoreFixture.h"
#include "core/EventManager.h"
#include "platform/object/SceneLoader.h"
#include "platform/replay/ReplayRunner.h"
#include "store/HYKBManager.h"

namespace {

/// The game as a store build opens it: the Gate scene first, the real main scene behind it.
class GateReplay : public StoreFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    StoreFixture::Configure(o);
    o.channel = "HYKB";
    o.webTimeout = 10.0f;
  }
};

TEST_F(GateReplay, AServerThatNeverAnswersHoldsThePlayerNoLongerThanTheTimeOut) {
  TestHttpsServer silent(Trusted());
  silent.SetReply(
      200, R"({"code":"100","result":{"force_update":"1","last_client_version":"1.0.999"}})", std::chrono::minutes(10));
  auto loaded = rt->sceneLoader().LoadScene("Gate");
  ASSERT_TRUE(loaded.ok()) << loaded.error;
  HYKBManager* gate = HYKBManager::Instance();
  gate->checkUpdateUrl = silent.url();

  int finishes = 0;
  bool registered = false;
  bool heldLoaded = false;
  platform::ReplayRunner runner(*rt);
  runner.SetFrameObserver([&](int frame) {
    // The main scene is ready behind the sting, so the switch at its end is immediate.
    if (frame == 60) heldLoaded = gate->gameScene && gate->gameScene->progress >= 0.9f && !gate->gameScene->isDone;
    if (registered || scene().name() != "Main") return;
    registered = true;
    TovuEvent::EventManager::Instance()->Register("HYKB_LogicFinish", {{}, [&](auto*, auto&) { ++finishes; }});
  });
  platform::ReplayResult r = runner.RunFile(std::string(TRICKFALL_TEST_DATA_DIR) + "/gate_unreachable_server.json");
  EXPECT_TRUE(r.ok) << "frame " << r.frame << ": " << r.reason;
  EXPECT_TRUE(heldLoaded);
  EXPECT_EQ(finishes, 1);
  EXPECT_EQ(silent.requests().size(), 1u);
  EXPECT_TRUE(platform::Log::WasWritten("timed out after 10 s"));
  EXPECT_TRUE(platform::Log::WasWritten("当前游戏：Trickfall 当前渠道：HYKB"));
}

} // namespace
