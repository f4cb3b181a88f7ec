// The menu road played as a player would: the real main scene, taps on its elements by path,
// each script on a settings store of its own.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "platform/log/Log.h"
#include "platform/object/SceneLoader.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/settings/Settings.h"
#include "platform/ui/CanvasScaler.h"
#include "screens/AdsPanel.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"
#include "screens/ResultPanel.h"

namespace {

namespace fs = std::filesystem;

class MenuReplay : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("trickfall-menus-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    rt_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  std::string Store() const { return (dir_ / "settings.db").string(); }

  /// The game as the app starts it, on this test's store, at the landscape reference size.
  void StartGame(int width = 1334, int height = 750, const std::string& dataDir = "") {
    platform::Log::SetEnabled(true);
    platform::RuntimeOptions o;
    o.dataDir = dataDir;
    o.screenWidth = width;
    o.screenHeight = height;
    o.headless = true;
    o.debug = true;           // log checks read the log
    o.drawEveryFrame = false; // the scripts only read state
    o.language = "English";
    o.settingsFile = Store();
    rt_ = std::make_unique<platform::Runtime>(o);
    GameTypes::Register(rt_->types());
    auto loaded = rt_->sceneLoader().LoadScene("Main");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
  }

  void Play(const std::string& script, const char* folder = "menus") {
    fs::path file = fs::path(TRICKFALL_DATA_DIR).parent_path() / "tests" / "replays" / folder / script;
    ASSERT_TRUE(fs::exists(file)) << file;
    platform::ReplayResult r = platform::ReplayRunner(*rt_).RunFile(file.string());
    EXPECT_TRUE(r.ok) << script << ": frame " << r.frame << ": " << r.reason;
  }

  fs::path dir_;
  std::unique_ptr<platform::Runtime> rt_;
};

TEST_F(MenuReplay, FirstPlayShowsTheStoryOnceOnItsFirstPage) {
  StartGame();
  Play("first_play_story.json");
}

TEST_F(MenuReplay, RoadIntoLevelOnePauseSoundOffAndHome) {
  StartGame();
  Play("road_to_level1.json");
  // What was stored outlives the run.
  rt_.reset();
  platform::Settings stored(Store());
  EXPECT_EQ(stored.GetInt("SoundTovu"), 2);
  EXPECT_EQ(stored.GetInt("MusicKey"), 2);
  EXPECT_EQ(stored.GetInt("ShowStory"), 1);
}

TEST_F(MenuReplay, ClosedChapterAndLockedLevelDoNothing) {
  StartGame();
  Play("closed_chapter_locked_level.json");
}

TEST_F(MenuReplay, NextAfterTheLastLevelOfChapterOneIsComingSoon) {
  {
    // Chapter 1 finished, chapter 2 opened, the story seen: as a player who got this far.
    platform::Settings seed(Store());
    seed.SetInt("Chapter1MaxLevel", 31);
    seed.SetInt("IsChapterOpen2", 1);
    seed.SetInt("ShowStory", 1);
  }
  StartGame();
  rt_->Frame(platform::ReplayRunner::kFrameTime);
  GameCtrl* ctrl = GameCtrl::Instance();
  ASSERT_NE(ctrl, nullptr);
  ASSERT_EQ(ctrl->GetChapterMaxLevelId(1), 31);
  ASSERT_TRUE(ctrl->IsChapterOpen(2));
  ASSERT_TRUE(ctrl->GetLevelData(1, 30));
  ASSERT_FALSE(ctrl->GetLevelData(1, 31));
  // Level 30 is not built yet; the result screen reads only the controller's chapter and level,
  // so a built level stands in for it and is then counted as level 30.
  ASSERT_TRUE(LevelLauncher::Launch("Level_C1_Guide1"));
  rt_->Run(30, platform::ReplayRunner::kFrameTime); // the loading cover fades out
  ctrl->curLevelId = 30;
  ctrl->GameOver(true, false);
  ASSERT_TRUE(ctrl->resultPanel->IsShow());
  Play("next_after_chapter_end.json");
  EXPECT_EQ(ctrl->curLevelId, 30);
  EXPECT_EQ(ctrl->curChapterId, 1);
}

TEST_F(MenuReplay, RInTheLoseDelayOfRunIsBackInControlWithinThreeFrames) {
  StartGame();
  rt_->Frame(platform::ReplayRunner::kFrameTime);
  ASSERT_TRUE(LevelLauncher::Launch("Level_C1_Run"));
  Play("run_retry.json", "play");
}

TEST_F(MenuReplay, TheMainCanvasScalesWithTheShortSideOfALongPhoneEitherWayRound) {
  struct Case {
    int w, h;
    float match;
  } cases[] = {{2400, 1080, 1}, {1080, 2400, 0}, {1024, 768, 0}, {1536, 2048, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    TearDown();
    SetUp();
    StartGame(c.w, c.h);
    rt_->Frame(platform::ReplayRunner::kFrameTime);
    auto* scaler = rt_->scene().Find("UIRootCanvas")->GetComponent<platform::CanvasScaler>();
    ASSERT_NE(scaler, nullptr);
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match);
  }
}

TEST_F(MenuReplay, KeysAroundALevelPauseRestartNextAndHome) {
  for (const auto& [level, script] :
       {std::pair{"Level_C1_Run", "keys_pause_result.json"}, std::pair{"Level_C1_Guide1", "keys_next.json"}}) {
    SCOPED_TRACE(script);
    TearDown();
    SetUp();
    StartGame();
    OutcomeCheck::Add();
    rt_->Frame(platform::ReplayRunner::kFrameTime);
    GameCtrl::Instance()->adShowCountDown = 100; // interstitials are the ads tests' business
    ASSERT_TRUE(LevelLauncher::Launch(level));
    Play(script, "play");
  }
}

TEST_F(MenuReplay, ALevelNotBuiltYetIsComingSoonFromNextAndFromTheLevelScreen) {
  {
    platform::Settings seed(Store());
    seed.SetInt("Chapter1MaxLevel", 10);
    seed.SetInt("ShowStory", 1);
  }
  // The game as it stood when level 10 was the last one built.
  fs::path data = dir_ / "data";
  fs::copy(TRICKFALL_DATA_DIR, data, fs::copy_options::recursive);
  fs::remove(data / "Level" / "Level_C1_TwoButton.json");
  StartGame(1334, 750, data.string());
  rt_->Frame(platform::ReplayRunner::kFrameTime);
  GameCtrl* ctrl = GameCtrl::Instance();
  ASSERT_EQ(ctrl->GetLevelData(1, 11)->levelName, "Level_C1_TwoButton");
  ASSERT_TRUE(LevelLauncher::Launch("Level_C1_Spring2"));
  rt_->Run(30, platform::ReplayRunner::kFrameTime);
  ctrl->GameOver(true, false);
  Play("next_not_built.json", "play");
  EXPECT_EQ(ctrl->curLevelId, 10);
}

TEST_F(MenuReplay, EveryExampleOfTheReplayDocsRuns) {
  std::ifstream in(fs::path(TRICKFALL_DATA_DIR).parent_path() / "docs" / "replays.md");
  std::stringstream doc;
  doc << in.rdbuf();
  const std::string text = doc.str(), open = "```jsonc\n", close = "```";
  int examples = 0;
  for (size_t at = text.find(open); at != std::string::npos; at = text.find(open, at)) {
    at += open.size();
    size_t end = text.find(close, at);
    ASSERT_NE(end, std::string::npos) << "an example is not closed";
    // Each from a fresh install, as a player would meet it.
    TearDown();
    SetUp();
    StartGame();
    OutcomeCheck::Add();
    platform::ReplayResult r = platform::ReplayRunner(*rt_).RunText(text.substr(at, end - at), "docs/replays.md");
    EXPECT_TRUE(r.ok) << "example " << examples + 1 << ": frame " << r.frame << ": " << r.reason;
    ++examples;
    at = end;
  }
  EXPECT_GT(examples, 0);
}

TEST_F(MenuReplay, ChapterOnePlayedFromTheLevelScreenWithEachLevelsWinningRun) {
  StartGame();
  OutcomeCheck::Add();
  rt_->Frame(platform::ReplayRunner::kFrameTime); // the controller starts
  // Interstitials between levels are the ads tests' business; they would come and go on the
  // network's time here.
  GameCtrl::Instance()->adShowCountDown = 100;
  // The tap's release, in the script's last frame, loads the level: its run starts next frame,
  // as it does when the level check loads it after the game's first frame.
  platform::ReplayRunner runner(*rt_);
  platform::ReplayResult r = runner.RunText(
      R"({"steps": [
      {"frame": 2, "tap": "UIRootCanvas/StartPanel/Root/PlayButton"},
      {"frame": 5, "tap": "UIRootCanvas/StoryPanel/Root/SkipButton"},
      {"frame": 8, "tap": "UIRootCanvas/ChapterPanel/Root/Grid/Chapter1"},
      {"frame": 11, "tap": "UIRootCanvas/LevelPanel/Root/Card/Grid/LevelItem"}], "end": 12})",
      "to level 1");
  ASSERT_TRUE(r.ok) << r.frame << ": " << r.reason;
  const fs::path runs = fs::path(TRICKFALL_DATA_DIR).parent_path() / "tests" / "levels";
  // Level after level of the catalogue, to the end of the chapter.
  const std::vector<LevelData>& chapter = *GameCtrl::Instance()->GetChapterLevelBDList(1);
  int played = 0;
  for (const LevelData& data : chapter) {
    const std::string& level = data.levelName;
    fs::path win = runs / level / "win.json";
    ASSERT_TRUE(fs::exists(win)) << level << " has no winning run";
    ASSERT_TRUE(rt_->scene().Find(level)) << level << " is not the level in play";
    r = runner.RunFile(win.string());
    ASSERT_TRUE(r.ok) << level << ": frame " << r.frame << ": " << r.reason;
    ++played;
    if (&data == &chapter.back()) break; // past the last level, Next is chapter 2's business
    // Next once the result screen has come in (0.5 s). The runs were recorded with the level
    // loaded after the first frame; frames of 1/30 s and physics steps of 0.02 s meet again every
    // third frame, so Next is pressed to load in step.
    int tap = 15;
    while ((rt_->frameCount() + tap + 1) % 3 != 1) ++tap;
    // Fingers off the keys a run may end holding, then Next.
    std::string next =
        R"({"steps": [{"frame": 1, "keyUp": "Left"}, {"frame": 1, "keyUp": "Right"},
                                      {"frame": 1, "keyUp": "Space"}, {"frame": )" +
        std::to_string(tap) + R"(, "tap": "UIRootCanvas/ResultPanel/Root/Card/Row/NextButton"}], "end": )" +
        std::to_string(tap + 1) + "}";
    r = runner.RunText(next, "next");
    ASSERT_TRUE(r.ok) << level << ": " << r.reason;
  }
  EXPECT_EQ(played, 30);
  EXPECT_EQ(rt_->settings().GetInt("Chapter1MaxLevel"), 31);
  EXPECT_TRUE(GameCtrl::Instance()->IsChapterOpen(2)) << "winning the last level opens chapter 2";
  // Its first level answers "coming soon": Next shows the notice and the result screen stays.
  rt_->Run(20, platform::ReplayRunner::kFrameTime);
  Play("next_after_chapter_end.json");
}

TEST_F(MenuReplay, PromotionCarouselPagesOpensItsEntryAndClosesAndTheRowOpensATitle) {
  StartGame();
  rt_->Frame(platform::ReplayRunner::kFrameTime); // the controller starts
  platform::ReplayRunner runner(*rt_);
  auto run = [&](const std::string& script) {
    platform::ReplayResult r = runner.RunText(script, "promotion");
    EXPECT_TRUE(r.ok) << r.frame << ": " << r.reason;
  };
  run(R"({"steps": [{"frame": 2, "tap": "UIRootCanvas/StartPanel/Root/Extras/MoreButton"},
                    {"frame": 4, "expect": "active", "path": "UIRootCanvas/AdsPanel/Root"}], "end": 4})");
  AdsPanel* ads = rt_->scene().FindObjectOfType<AdsPanel>();
  ASSERT_NE(ads, nullptr);
  ASSERT_EQ(ads->data.size(), 2u);
  const int first = ads->curIndex;
  run(R"({"steps": [{"frame": 1, "tap": "UIRootCanvas/AdsPanel/Root/RightButton"}], "end": 3})");
  const int paged = ads->curIndex;
  EXPECT_EQ(paged, (first + 1) % 2);
  const bool group = ads->data[static_cast<size_t>(paged)].tipType == ETipType::QUN;
  EXPECT_EQ(ads->freeButtonText->text, group ? "Join us" : "Play free");
  const std::string url = ads->data[static_cast<size_t>(paged)].url;
  run(R"({"steps": [{"frame": 1, "tap": "UIRootCanvas/AdsPanel/Root/FreePlayButton"},
                    {"frame": 3, "expect": "opened", "url": ")" +
      url + R"("}], "end": 3})");
  EXPECT_EQ(rt_->scene().FindObjectOfType<AdsPanel>(), nullptr) << "the carousel closes once used";
  // The start screen's row: the first other title of the catalogue, on its page for this build's store.
  run(R"({"steps": [{"frame": 1, "tap": "UIRootCanvas/StartPanel/Root/MoreGames/TovuGameItem"},
                    {"frame": 3, "expect": "opened", "url": "https://taptap.tovu.example/app/puzzlepaws"},
                    {"frame": 4, "tap": "UIRootCanvas/StartPanel/Root/Extras/GroupButton"},
                    {"frame": 6, "expect": "opened", "url": "https://qun.tovu.example/join/trickfall-players"},
                    {"frame": 7, "tap": "UIRootCanvas/StartPanel/Root/Extras/RateButton"},
                    {"frame": 10, "expect": "active", "path": "UIRootCanvas/RateUsPanel/Root"},
                    {"frame": 10, "expect": "opened", "url": "https://hykb.tovu.example/trickfall"},
                    {"frame": 11, "tap": "UIRootCanvas/RateUsPanel/Root/Card/CloseButton"},
                    {"frame": 13, "expect": "inactive", "path": "UIRootCanvas/RateUsPanel/Root"}], "end": 13})");
}

} // namespace
