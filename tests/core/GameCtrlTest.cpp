/*
 * Tests GameCtrl's catalogue, chapter progress, level loading, state events and advert countdown,
 * and the camera size GameCamera picks. The fixture builds a small data folder, starts a runtime
 * on it and adds one controller, which then runs a frame before a test uses it. Progress lives in
 * the settings file, so tests that check it survives call Restart(), which swaps the runtime and
 * the controller for new ones on the same file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/CoreTypes.h"
#include "core/EventManager.h"
#include "core/GameCamera.h"
#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "platform/RuntimeFixture.h"
#include "platform/log/Log.h"
#include "platform/render/Screen.h"
#include "platform/settings/Settings.h"

namespace {

/// A controller alone in a scene, on a data folder with two small levels.
class Controller : public RuntimeFixture {
protected:
  // Level ids 1 and 2 of chapter 1 get a usable file, id 3 gets a file without a GameLevel, and id
  // 4 gets none; the loading test relies on all of these. Restart() calls this again on the same
  // folder, which is why the copies may overwrite.
  void Configure(platform::RuntimeOptions& o) override {
    auto data = dir_ / "data";
    std::filesystem::create_directories(data / "Config");
    std::filesystem::create_directories(data / "Level");
    for (const char* config : {"Config/Layers.json", "Config/SortingLayers.json", "Config/LevelCatalogue.json"})
      std::filesystem::copy_file(
          std::filesystem::path(TRICKFALL_DATA_DIR) / config, data / config,
          std::filesystem::copy_options::overwrite_existing);
    for (const char* name : {"Level_C1_Guide1", "Level_C1_Guide2"})
      std::ofstream(data / "Level" / (std::string(name) + ".json"))
          << R"({"name": "L", "components": [{"type": "GameLevel", "posStart": "Start"}],
                 "children": [{"name": "Start", "position": [-6, 1]}]})";
    std::ofstream(data / "Level/Level_C1_PushBox.json") << R"({"name": "NoRoot"})";
    o.dataDir = data.string();
    // Empty on the first launch, which keeps the fixture's own settings file; Restart() fills it
    // in.
    if (!settingsFile_.empty()) o.settingsFile = settingsFile_;
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    Start();
  }
  void Start() {
    // Registration comes before any level is loaded, since the level files name GameLevel by its
    // type.
    CoreTypes::Register(rt->types());
    ctrl = scene().CreateObject("GameCtrl")->AddComponent<GameCtrl>();
    Frames(1);
  }
  /// A new process on the same settings file.
  void Restart() {
    settingsFile_ = rt->options().settingsFile;
    // The old runtime is destroyed before the new one is built, so two never hold the settings
    // file together. From here until Start() assigns it again, ctrl points to a destroyed object.
    rt.reset();
    platform::RuntimeOptions o;
    o.headless = true;
    Configure(o);
    rt = std::make_unique<platform::Runtime>(o);
    Start();
  }
  // Counts GameLevel components on scene roots; one deeper in a tree is not counted.
  int LevelInstances() {
    int n = 0;
    for (int i = 0; i < scene().rootCount(); ++i) n += scene().GetRoot(i)->GetComponent<GameLevel>() ? 1 : 0;
    return n;
  }
  GameCtrl* ctrl = nullptr;
  std::string settingsFile_;
};

TEST_F(Controller, FirstLaunchOpensOnlyChapterOne) {
  EXPECT_EQ(ctrl->GameState(), EGameState::Menu);
  EXPECT_TRUE(ctrl->IsChapterOpen(1));
  for (int c = 2; c <= 5; ++c) EXPECT_FALSE(ctrl->IsChapterOpen(c)) << c;
  // Closed chapters also report 1 as their highest level.
  for (int c = 1; c <= 5; ++c) EXPECT_EQ(ctrl->GetChapterMaxLevelId(c), 1) << c;
  EXPECT_EQ(ctrl->GetChapterLevelBDList(1)->size(), 30u);
  EXPECT_EQ(ctrl->GetChapterLevelBDList(4)->size(), 6u);
  EXPECT_EQ(ctrl->GetLevelData(1, 30)->levelName, "Level_C1_PushPlatformer");
  EXPECT_FALSE(ctrl->GetLevelData(6, 1).has_value());
  EXPECT_EQ(rt->settings().HasKey("IsChapterOpen1"), false) << "reads never write";
}

TEST_F(Controller, ABrokenCatalogueIsNamedAndLeavesNoLevels) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Indices in the messages count from zero, so /chapters/3/0 is the first level of the fourth
  // chapter. Each text keeps a valid "A" in chapter 1, which must not survive either: one bad
  // entry empties all five lists.
  const Case cases[] = {
      {R"({"chapters": [["A"], ["B"]]})", "Config/LevelCatalogue.json: /chapters: expected 5 chapters, got 2"},
      {R"({"chapters": [["A"], [], [], [""], []]})", "Config/LevelCatalogue.json: /chapters/3/0: empty level name"},
      {R"({"chapters": [["A"], [], [], [3], []]})",
       "Config/LevelCatalogue.json: /chapters/3/0: expected a string, got an integer"},
  };
  for (const Case& c : cases) {
    std::ofstream(dir_ / "data/Config/LevelCatalogue.json") << c.text;
    platform::Log::StartCapture();
    // The controller already loaded the real catalogue at start, so the empty lists below also
    // show that earlier entries are cleared.
    ctrl->InitLevelBaseData();
    EXPECT_TRUE(platform::Log::WasWritten(c.error)) << c.text;
    platform::Log::StopCapture();
    for (int chapter = 1; chapter <= 5; ++chapter) EXPECT_TRUE(ctrl->GetChapterLevelBDList(chapter)->empty());
  }
}

TEST_F(Controller, WinningTheLastLevelOpensTheNextChapterForGood) {
  ctrl->curChapterId = 1;
  ctrl->curLevelId = 29;
  // A win stores the level's id plus one. Winning 29 stores 30, which is still a level of this
  // chapter; winning 30 stores 31, one past its 30 levels, and that opens chapter 2.
  ctrl->GameOver(true, false);
  EXPECT_EQ(rt->settings().GetInt("Chapter1MaxLevel"), 30);
  EXPECT_FALSE(ctrl->IsChapterOpen(2)) << "the last level is still to win";
  EXPECT_FALSE(rt->settings().HasKey("IsChapterOpen2"));
  ctrl->curLevelId = 30;
  ctrl->GameOver(true, false);
  EXPECT_EQ(rt->settings().GetInt("Chapter1MaxLevel"), 31);
  EXPECT_EQ(rt->settings().GetInt("IsChapterOpen2"), 1);
  Restart();
  EXPECT_TRUE(ctrl->IsChapterOpen(2));
  EXPECT_EQ(ctrl->GetChapterMaxLevelId(1), 31);
}

TEST_F(Controller, WinBelowTheStoredMaximumStoresNothing) {
  rt->settings().SetInt("Chapter1MaxLevel", 12);
  // The restart makes the controller begin with the stored 12. Winning level 5 would store 6, and
  // the maximum must not go down.
  Restart();
  ctrl->curChapterId = 1;
  ctrl->curLevelId = 5;
  ctrl->GameOver(true, true);
  EXPECT_EQ(rt->settings().GetInt("Chapter1MaxLevel"), 12);
}

struct StateProbe {
  GameCtrl* ctrl;
  std::vector<std::pair<EGameState, EGameState>> seen; ///< (state read during dispatch, new state)
  void OnEvent(platform::Object*, const TovuEvent::Event& e) {
    seen.push_back({ctrl->GameState(), std::any_cast<EGameState>(e.eventArgs.args->at(0))});
  }
};

TEST_F(Controller, StateChangeIsPushedBeforeItIsStoredAndOnlyWhenItChanges) {
  StateProbe probe{ctrl, {}};
  // The probe reads the controller's state inside the event, so it sees Menu as the current state
  // while the argument already says Game.
  TovuEvent::EventManager::Instance()->Register(
      "event_game_state_change", TovuEvent::EventHandler::Of(&probe, &StateProbe::OnEvent));
  ctrl->ChangeGameState(EGameState::Game);
  ctrl->ChangeGameState(EGameState::Game);
  ASSERT_EQ(probe.seen.size(), 1u);
  EXPECT_EQ(probe.seen[0].first, EGameState::Menu);
  EXPECT_EQ(probe.seen[0].second, EGameState::Game);
}

TEST_F(Controller, TwoLoadsLeaveOneLevelAndABrokenOrMissingLevelKeepsTheOneOnScreen) {
  ctrl->LoadLevel(1, 1, [] {});
  ctrl->LoadLevel(1, 2, [] {});
  // Instances are counted after a frame, so a replaced level has had time to leave the scene.
  Frames(1);
  EXPECT_EQ(LevelInstances(), 1);
  EXPECT_EQ(ctrl->curLevelId, 2);
  EXPECT_EQ(ctrl->GameState(), EGameState::Game);

  // A broken level (no GameLevel) and a missing one answer before the level on screen goes:
  // it stays, and so do the state and the ids, even with the log off.
  ctrl->ChangeGameState(EGameState::Menu);
  platform::Log::SetEnabled(false);
  // The capture still records messages while the log is disabled; the check on the message below
  // depends on it.
  platform::Log::StartCapture();
  for (int broken : {3, 4}) {
    ctrl->LoadLevel(1, broken, [] {});
    Frames(1);
    EXPECT_EQ(LevelInstances(), 1) << broken;
    EXPECT_TRUE(ctrl->curGameLevel) << broken;
    EXPECT_EQ(ctrl->curLevelData->levelName, "Level_C1_Guide2") << broken;
    EXPECT_EQ(ctrl->GameState(), EGameState::Menu) << broken;
    EXPECT_EQ(ctrl->curLevelId, 2) << broken;
  }
  EXPECT_TRUE(platform::Log::WasWritten("level Level_C1_PushBox has no GameLevel at its root"));
  platform::Log::StopCapture();
  platform::Log::SetEnabled(true);
}

TEST_F(Controller, InterstitialCountdown) {
  ctrl->curChapterId = 1;
  // Levels 1 and 2 only count down; from level 3 on the fourth game over shows, then every sixth.
  ctrl->curLevelId = 1;
  ctrl->GameOver(false, false);
  ctrl->GameOver(false, false);
  // The countdown starts at 3, so two game overs leave 1.
  EXPECT_EQ(ctrl->adShowCountDown, 1);
  ctrl->curLevelId = 2;
  ctrl->GameOver(false, false);
  ctrl->GameOver(false, false);
  EXPECT_EQ(ctrl->adShowCountDown, -1) << "level 2 counts on past 0 and shows nothing";
  // Starting from 1, the first game over gives 0, the next finds 0, shows and resets to 5, and
  // five more bring it back to 0. The eighth shows again.
  ctrl->adShowCountDown = 1;
  ctrl->curLevelId = 3;
  std::vector<int> counts;
  for (int i = 0; i < 8; ++i) {
    ctrl->GameOver(false, false);
    counts.push_back(ctrl->adShowCountDown);
  }
  EXPECT_EQ(counts, (std::vector<int>{0, 5, 4, 3, 2, 1, 0, 5}));
}

TEST_F(Controller, CameraSizeFollowsTheScreenShape) {
  struct Case {
    int w, h;
    float size;
  };
  // The sizes fit a line that starts at 9 for a square screen, falls by about 5.142 per unit of
  // width / height and stops at 5. For 1024 x 768 that is 9 - 5.142 * 0.333 = 7.286; for 2400 x
  // 1080 it would be about 2.7, so 5 holds.
  const Case cases[] = {{1920, 1080, 5.001f}, {1024, 768, 7.286f}, {1080, 1080, 9}, {2400, 1080, 5}};
  auto* cam = scene().CreateObject("Cam")->AddComponent<platform::Camera>();
  auto* gc = cam->gameObject()->AddComponent<GameCamera>();
  gc->curCamera = platform::Ref<platform::Camera>(cam);
  for (const Case& c : cases) {
    platform::Screen::SetSize(c.w, c.h);
    gc->SetCameraSize();
    EXPECT_NEAR(cam->orthographicSize, c.size, 0.001f) << c.w << "x" << c.h;
  }
  // The screen size is set through a static call, so it is put back for whatever runs next.
  platform::Screen::SetSize(1334, 750);
}

} // namespace
