#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "ads/HouseAdCatalogue.h"
#include "ads/SDKManager.h"
#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/host/HostBridge.h"
#include "platform/host/HouseAdNetwork.h"
#include "platform/host/Promotion.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Screen.h"
#include "platform/replay/ReplayRunner.h"
#include "screens/LevelLauncher.h"
#include "screens/LoadingPanel.h"
#include "screens/OutcomeCheck.h"

/// The whole game on the main scene, with the desktop's own ad network behind the mediation,
/// played by the input scripts of tests/replays/ads. Loads are quick but still answer from the
/// network's thread; the scripts wait for them with "adsSettled".
class AdsReplayTest : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    o.debug = true; // the scripts read log lines
    o.language = "English";
    o.drawEveryFrame = false;
  }
  void SetUp() override {
    if (const char* was = std::getenv(kLoadMs)) savedLoadMs_ = was;
    ::setenv(kLoadMs, "20", 1);
    RuntimeFixture::SetUp();
    GameTypes::Register(rt->types());
    OutcomeCheck::Add();
    auto loaded = rt->sceneLoader().LoadScene("Main");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    rt->Frame(platform::ReplayRunner::kFrameTime); // the controller builds its catalogue
  }
  void TearDown() override {
    RuntimeFixture::TearDown();
    if (savedLoadMs_) ::setenv(kLoadMs, savedLoadMs_->c_str(), 1);
    else ::unsetenv(kLoadMs);
  }

  void StartLevel(const std::string& name) {
    ASSERT_TRUE(LevelLauncher::Launch(name)) << name << " could not be set up";
  }

  void Play(const std::string& script) {
    // The scripts press the promotion's close button where it is drawn on this screen.
    ASSERT_EQ(platform::Screen::width(), 1334);
    ASSERT_EQ(platform::Screen::height(), 750);
    ASSERT_TRUE(platform::Promotion::LayoutFor(1334, 750).close.Contains({1030, 573}));
    platform::ReplayResult r = platform::ReplayRunner(*rt).RunFile(kScripts + script);
    EXPECT_TRUE(r.ok) << script << ": frame " << r.frame << ": " << r.reason;
  }

  void PlayText(const std::string& script, const std::string& name) {
    platform::ReplayResult r = platform::ReplayRunner(*rt).RunText(script, name);
    EXPECT_TRUE(r.ok) << name << ": frame " << r.frame << ": " << r.reason;
  }
  /// Tencent's loads from now on take long enough to end a level before one has arrived.
  void SlowInterstitials() {
    platform::HouseAdOptions options;
    options.loadMilliseconds = 500;
    auto network = std::make_shared<platform::HouseAdNetwork>("gdt", options, rt->mainThread());
    network->Init("slow");
    network->SetHouseAds(HouseAdCatalogue::Titles());
    rt->host().SetAds("gdt", network);
  }
  /// A game over at level 3 that the countdown shows an interstitial for, before one has loaded.
  void GameOverBeforeTheInterstitialLoaded() {
    SlowInterstitials();
    StartLevel("Level_C1_PushBox");
    GameCtrl* ctrl = GameCtrl::Instance();
    ctrl->loadingPanel->HideAtOnce(); // the result screen's buttons take presses at once
    ctrl->adShowCountDown = 0;
    ctrl->GameOver(false, false);
    ASSERT_TRUE(SDKManager::Instance()->interOwed);
  }

  inline static const std::string kScripts =
      (std::filesystem::path(TRICKFALL_DATA_DIR).parent_path() / "tests/replays/ads/").string();
  static constexpr const char* kLoadMs = "TRICKFALL_ADS_LOAD_MS";
  std::optional<std::string> savedLoadMs_;
};

TEST_F(AdsReplayTest, AWatchedVideoShowsTheHintAndTheSkipWinsTheLevel) {
  StartLevel("Level_C1_Guide1");
  Play("tip_video_reward.json");
}

TEST_F(AdsReplayTest, TheLevelStandsStillBehindTheTipScreenAndItsVideo) {
  StartLevel("Level_C1_Run");
  Play("run_tip_video_clock.json");
}

TEST_F(AdsReplayTest, AVideoClosedEarlyGrantsNothing) {
  StartLevel("Level_C1_Guide1");
  Play("tip_video_closed_early.json");
}

TEST_F(AdsReplayTest, ALateInterstitialShowsOverTheResultScreenTheLoserIsStillLookingAt) {
  GameOverBeforeTheInterstitialLoaded();
  PlayText(R"({"steps": [{"frame": 1, "expect": "promotion", "is": "none"},
                         {"frame": 2, "expect": "adsSettled"},
                         {"frame": 5, "expect": "promotion", "is": "interstitial"},
                         {"frame": 5, "expect": "active", "path": "UIRootCanvas/ResultPanel/Root"}], "end": 5})",
           "late, untouched");
  EXPECT_FALSE(SDKManager::Instance()->interOwed);
}

TEST_F(AdsReplayTest, ALateInterstitialWaitsForTheNextGameOverOnceThePlayerHasMovedOn) {
  GameOverBeforeTheInterstitialLoaded();
  // Restart pressed before it arrives: it neither covers the new level nor takes the press.
  PlayText(R"({"steps": [{"frame": 2, "tap": "UIRootCanvas/ResultPanel/Root/Card/Row/ReplayButton"},
                         {"frame": 5, "expect": "active", "path": "UIRootCanvas/PlayPanel/Root"},
                         {"frame": 6, "expect": "adsSettled"},
                         {"frame": 40, "expect": "promotion", "is": "none"}], "end": 40})",
           "late, moved on");
  ASSERT_TRUE(SDKManager::Instance()->interOwed);
  GameCtrl::Instance()->GameOver(false, false);
  PlayText(R"({"steps": [{"frame": 1, "expect": "promotion", "is": "interstitial"}], "end": 1})", "next game over");
  EXPECT_EQ(GameCtrl::Instance()->adShowCountDown, 4) << "the countdown runs on as before";
}

TEST_F(AdsReplayTest, TheFourthGameOverAtLevelThreeShowsAnInterstitialAndTheGameGoesOn) {
  StartLevel("Level_C1_PushBox");
  Play("interstitial_fourth_game_over.json");
}
