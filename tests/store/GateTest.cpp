/*
 * Checks the update gate that stands before the game, from the signed request to the prompt or the
 * entry. Check points the gate at a local HTTPS server or a bad address, calls Init and runs
 * frames until the gate has finished or the prompt is up. The outcome is read from finished(), the
 * panel, the cover object, the log and the count of HYKB_LogicFinish events. Tests that go through
 * a table call TearDown and SetUp for each case, so each one starts with a new runtime and gate.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <regex>

#include "Md5Reference.h"
#include "StoreFixture.h"
#include "core/EventManager.h"
#include "core/Main.h"
#include "platform/data/Resources.h"
#include "platform/object/Scene.h"
#include "store/HYKBConfig.h"
#include "store/HYKBManager.h"
#include "store/KBUpdatePanel.h"

namespace {

using platform::Log;

/// A gate as the store builds have it, minus the splash: the cover, the update prompt from its
/// template and the application root with the installed version.
class Gate : public StoreFixture {
protected:
  void SetUp() override {
    StoreFixture::SetUp();
    // The table tests run SetUp several times on one fixture object, so the counters have to be
    // cleared by hand or a case would see the values of the one before.
    finishes = 0;
    opened.clear();
    main_ = scene().CreateObject("Main")->AddComponent<Main>();
    main_->identifier = "com.tovu.trickfall";
    main_->gameType = EGameType::Trickfall;
    auto* object = scene().CreateObject("HYKBManager");
    gate = object->AddComponent<HYKBManager>();
    gate->gameType = EGameType::Trickfall;
    auto* root = scene().CreateObject("UIRoot");
    // The cover hangs below the gate's object and the panel below the cover, so hiding the cover
    // hides the prompt as well.
    root->SetParent(object);
    auto panelTemplate = rt->resources().LoadTemplate("UI/Panel/KBUpdatePanel");
    ASSERT_TRUE(panelTemplate.ok()) << panelTemplate.error;
    panel = scene().Instantiate(*panelTemplate.value, root)->GetComponent<KBUpdatePanel>();
    gate->uiRoot = platform::Ref<platform::GameObject>(root);
    gate->kbUpdatePanel = platform::Ref<KBUpdatePanel>(panel);
    // Stands in for the app's Java side and records the first argument, which is the store id the
    // gate wants opened.
    rt->host().DefineStatic("com.tovu.trickfall.App", "OpenOnHYKB", [this](const std::vector<std::string>& a) {
      opened.push_back(a.empty() ? "" : a[0]);
      return std::string();
    });
    Frames(1);
    TovuEvent::EventManager::Instance()->Register("HYKB_LogicFinish", {{}, [this](auto*, auto&) { ++finishes; }});
  }
  /// Runs the check against `url` with `curVersion` installed, until the gate finishes or prompts.
  void Check(const std::string& url, int curVersion) {
    main_->curVersion = curVersion;
    gate->checkUpdateUrl = url;
    // Time is taken from the runtime's clock and not the wall clock, as the web time-out is
    // compared with it.
    double start = rt->time();
    gate->Init();
    // A fatal failure here leaves only this function, and the calling test goes on with the old
    // value of seconds.
    ASSERT_TRUE(FramesUntil([&] { return gate->finished() || panel->gameObject()->activeSelf(); }));
    seconds = rt->time() - start;
  }
  // activeInHierarchy also needs the cover above the panel to be active, so a panel left on under
  // a hidden cover does not count as a prompt.
  bool Prompting() const { return panel->gameObject()->activeInHierarchy() && !gate->finished(); }
  bool CancelShown() const { return panel->cancelBtn.Get()->gameObject()->activeSelf(); }

  Main* main_ = nullptr;
  HYKBManager* gate = nullptr;
  KBUpdatePanel* panel = nullptr;
  std::vector<std::string> opened;
  int finishes = 0;
  double seconds = 0;
};

// Builds the service's JSON answer, with each value sent as a string, numbers included. The
// arguments are inserted without escaping, so they must not contain quotes or backslashes.
std::string Reply(
    const std::string& code, const std::string& force, const std::string& version, const std::string& tip = "") {
  return R"({"code":")" + code + R"(","result":{"msg":"ok","download_url":"https://d.example/x.apk","force_update":")" +
         force + R"(","tiptxt":")" + tip + R"(","last_client_version":")" + version + R"("}})";
}

TEST_F(Gate, TheReplyDecidesBetweenThePromptAndLettingThePlayerIn) {
  struct Case {
    const char* name;
    int status;
    std::string body;
    int curVersion;
    bool prompt;
    const char* line; ///< a log line the case writes
  };
  // A prompt needs code 100, a force value other than -1 and a newer version in the reply. Against
  // 1.2.7 an installed 6 prompts, while 7 and 8 go straight in. Replies that cannot be read let
  // the player in too.
  const Case cases[] = {
      {"older installed version", 200, Reply("100", "2", "1.2.7"), 6, true, "版本比较低，需要弹窗"},
      {"same version", 200, Reply("100", "2", "1.2.7"), 7, false, "当前版本比较高,不需要弹窗"},
      {"newer installed version", 200, Reply("100", "2", "1.2.7"), 8, false, "当前版本比较高,不需要弹窗"},
      {"no update handling", 200, Reply("100", "-1", "1.2.7"), 6, false, "解析成功 : 100"},
      {"a code other than 100", 200, Reply("101", "1", "1.2.7"), 6, false, "解析成功 : 101"},
      {"a version that is no number", 200, Reply("100", "1", "1.2.beta"), 6, false, "当前版本比较高,不需要弹窗"},
      {"garbage", 200, "<html>busy</html>", 6, false, "解析失败"},
      {"an empty body", 200, "", 6, false, "解析失败"},
      {"no result", 200, R"({"code":"100"})", 6, false, "result 解析失败"},
      {"a result that is no object", 200, R"({"code":"100","result":"1.2.7"})", 6, false, "result 解析失败"},
      {"server error", 500, "Internal Server Error", 6, false, "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The server lives for one case only, and its destructor stops its thread before the next case
    // begins.
    TestHttpsServer server(Trusted());
    server.SetReply(c.status, c.body);
    Check(server.url(), c.curVersion);
    EXPECT_EQ(Prompting(), c.prompt);
    EXPECT_EQ(gate->finished(), !c.prompt);
    EXPECT_EQ(finishes, c.prompt ? 0 : 1);
    EXPECT_EQ(gate->uiRoot.Get()->activeSelf(), c.prompt) << "the cover stays exactly while the prompt shows";
    EXPECT_TRUE(Log::WasWritten(c.line));
    EXPECT_LT(seconds, kTimeout);
  }
}

TEST_F(Gate, EveryFailedTransferLetsThePlayerInWithinTheTimeOut) {
  // These servers outlive the loop so that what they received can be checked after all the cases
  // have run. The one-minute delay is far beyond the 5 s time-out, and the server's destructor
  // cuts it short.
  TestHttpsServer slow(Trusted());
  slow.SetReply(200, Reply("100", "1", "1.2.7"), std::chrono::minutes(1));
  TestHttpsServer untrusted(Stranger());
  untrusted.SetReply(200, Reply("100", "1", "1.2.7"));
  TestHttpsServer otherHost(OtherHost());
  otherHost.SetReply(200, Reply("100", "1", "1.2.7"));
  struct Case {
    const char* name;
    std::string url;
    bool timesOut;
  };
  const Case cases[] = {
      {"a reply slower than the time-out", slow.url(), true},
      {"connection refused",
       "https://127.0.0.1:" + std::to_string(TestHttpsServer::ClosedPort()) + "/hykb/gave/api/ApiGameActionV2.php",
       false},
      {"an untrusted certificate", untrusted.url(), false},
      {"a trusted certificate for another host", otherHost.url(), false},
      {"no address", "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Check(c.url, 6);
    EXPECT_TRUE(gate->finished());
    EXPECT_FALSE(Prompting());
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(Log::WasWritten("解析失败"));
    // The margin of 0.1 s leaves room for the frame in which the time-out is noticed, so a
    // timed-out case must take between 4.9 and 5.1 s.
    EXPECT_LE(seconds, kTimeout + 0.1);
    EXPECT_EQ(Log::WasWritten("timed out after 5 s"), c.timesOut);
    EXPECT_TRUE(!c.timesOut || seconds >= kTimeout - 0.1) << "the time-out, not the server, ended it";
  }
  EXPECT_EQ(slow.requests().size(), 1u);
  EXPECT_TRUE(untrusted.requests().empty()) << "nothing is sent to a server the client does not trust";
  // The number of attempts is left open; what matters is that a handshake was refused.
  EXPECT_GE(untrusted.failedHandshakes(), 1);
  EXPECT_TRUE(otherHost.requests().empty()) << "the host name is verified too";
}

TEST_F(Gate, OfflineDevicesGoStraightIn) {
  rt->host().SetInternetReachability(false);
  // Init is called directly and no frame is run, so the gate has to finish within the call itself.
  gate->Init();
  EXPECT_TRUE(gate->finished());
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(Log::WasWritten("当前设备无网络，直接进游戏"));
}

TEST_F(Gate, TheRequestIsSignedFormAndTokenByteForByte) {
  TestHttpsServer server(Trusted());
  server.SetReply(200, Reply("100", "-1", "1.0.0"));
  // The salt is read from the game's own configuration, so the expected token follows it when it
  // changes.
  HYKBConfig config;
  ASSERT_TRUE(rt->resources().LoadRecord("Config/HYKB", config).ok());
  ASSERT_EQ(config.salt.size(), 16u);
  Check(server.url(), 6);
  auto requests = server.requests();
  ASSERT_EQ(requests.size(), 1u);
  const auto& request = requests[0];
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // test.
  EXPECT_EQ(request.head.rfind("POST /hykb/gave/api/ApiGameActionV2.php HTTP/1.1\r\n", 0), 0u) << request.head;
  EXPECT_NE(request.head.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos);

  // The pattern fixes the order of the fields, and its one group takes out the timestamp so that
  // the token can be worked out for the very time that was sent.
  std::smatch m;
  ASSERT_TRUE(
      std::regex_match(request.body, m, std::regex("gameid=186305&ac=readgameversion&ts=([0-9]+)&token=[0-9a-f]{32}")))
      << request.body;
  std::string ts = m[1];
  // Local wall-clock time less 1970-01-01 08:00:00, worked out here from the C library.
  std::time_t now = std::time(nullptr);
  // tm_gmtoff is the number of seconds east of UTC. At UTC+8 the two offsets cancel and the result
  // equals Unix time; at UTC it is 28800 less.
  std::tm local{};
  localtime_r(&now, &local);
  long long expected = static_cast<long long>(now) + local.tm_gmtoff - 8 * 3600;
  // The request was made a little before this clock reading, hence the 5 s of leeway.
  EXPECT_LE(std::llabs(std::stoll(ts) - expected), 5);
  std::string token = Md5Reference("#186305&" + config.salt + "*" + ts + "|");
  EXPECT_EQ(request.body, "gameid=186305&ac=readgameversion&ts=" + ts + "&token=" + token);
  // The salt must not show up in any captured log line.
  for (const std::string& line : Log::Captured()) EXPECT_EQ(line.find(config.salt), std::string::npos) << line;
}

TEST_F(Gate, TheDigestIsRfc1321OnUtf8Bytes) {
  for (std::string text : {"", "abc", "message digest", "#186305&0123456789abcdef*1700000000|", "好游快爆"}) {
    EXPECT_EQ(HYKBManager::MD5Str(text), Md5Reference(text)) << text;
  }
  // A published digest anchors the comparison, so a mistake shared by both implementations would
  // still be caught.
  EXPECT_EQ(HYKBManager::MD5Str("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Gate, ThePromptShowsTheTipAndForcedUpdatesHaveNoCancel) {
  struct Case {
    const char* force;
    const char* tip;
    bool cancel;
    const char* shown;
  };
  // An empty tip is replaced by the default text. Force 1 hides the cancel button and force 2
  // shows it.
  const Case cases[] = {
      {"1", "", false, "新版本内容已更新，请前往官方授权渠道好游快爆App下载更新！"},
      {"2", "修复了若干问题", true, "修复了若干问题"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.force);
    TearDown();
    SetUp();
    TestHttpsServer server(Trusted());
    server.SetReply(200, Reply("100", c.force, "1.2.7", c.tip));
    Check(server.url(), 6);
    ASSERT_TRUE(Prompting());
    Frames(2);
    EXPECT_EQ(CancelShown(), c.cancel);
    EXPECT_EQ(panel->tipText.Get()->text, c.shown);
    panel->okBtn.Get()->onClick.Invoke();
    EXPECT_EQ(opened, std::vector<std::string>{"186305"});
    EXPECT_TRUE(Prompting()) << "OK leaves the prompt open";
    EXPECT_TRUE(Log::WasWritten("call OpenOnHYKB"));
    // A forced update offers no way past the prompt, so only the optional case goes on to cancel.
    if (!c.cancel) continue;
    panel->cancelBtn.Get()->onClick.Invoke();
    EXPECT_TRUE(gate->finished());
    EXPECT_FALSE(gate->uiRoot.Get()->activeSelf());
    EXPECT_EQ(finishes, 1);
  }
}

TEST_F(Gate, TitlesWithoutAStoreIdSendAnEmptyId) {
  EXPECT_EQ(gate->GetHYKBGameId(EGameType::Trickfall), "186305");
  EXPECT_EQ(gate->GetHYKBGameId(EGameType::CloudCastle), "");
}

} // namespace
