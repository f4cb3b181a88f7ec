/*
 * Plays recorded input scripts against the levels and reports which still come out as recorded.
 * Run first starts one game to list the levels, note missing or refused files and look for traps;
 * it then ends that game and checks the levels in turn. CheckLevel plays a level's scripts, and
 * CheckSlack plays the winning one again with small variations. Both end in Play, which starts a
 * fresh Runtime with a new settings store per script, so no run sees another's progress. Results
 * travel as strings, where empty means success.
 */
#include "app/LevelCheck.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <unistd.h>

#include "app/HostApp.h"
#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "core/GameTypes.h"
#include "platform/object/SceneLoader.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/replay/ReplayVariant.h"
#include "platform/runtime/QuitSignal.h"
#include "platform/runtime/Runtime.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"
#include "scripting/EventResult.h"

namespace fs = std::filesystem;

namespace {
// Needs a running game, since the lists come from GameCtrl. The entries are copied, so they remain
// valid after that game ends.
std::vector<LevelData> CatalogueLevels() {
  std::vector<LevelData> levels;
  GameCtrl* ctrl = GameCtrl::Instance();
  for (int chapter = 1; chapter <= 5; ++chapter)
    for (const LevelData& level : *ctrl->GetChapterLevelBDList(chapter))
      if (level.levelName != "Level_Template") levels.push_back(level);
  return levels;
}

/// A level can be lost when anything in it can end it that way.
bool HasTrap(GameLevel& level) { return !level.gameObject()->GetComponentsInChildren<EventResult>(true).empty(); }

/// A fresh runtime on the main scene, its controller started.
std::unique_ptr<platform::Runtime> StartGame(const platform::RuntimeOptions& options, std::string& error) {
  auto rt = std::make_unique<platform::Runtime>(options);
  // Types and host methods are in place before the scene loads; the single frame at the end lets
  // the scene's objects start.
  GameTypes::Register(rt->types());
  HostApp::Install(*rt);
  auto loaded = rt->sceneLoader().LoadScene("Main");
  if (!loaded.ok()) {
    error = loaded.error;
    return nullptr;
  }
  rt->Frame(1.0f / 30.0f);
  return rt;
}
} // namespace

std::string LevelCheck::Play(
    const std::string& levelName, const platform::ReplayScript& script, const std::string& file) {
  platform::RuntimeOptions options = options_;
  // The process id keeps two checks running at once from sharing a store.
  fs::path store = fs::temp_directory_path() / ("trickfall-check-" + std::to_string(::getpid()) + ".db");
  // A store left by an earlier process with the same id would carry its contents into this run.
  fs::remove(store);
  options.settingsFile = store.string();
  options.debug = true;                                    // replays read log lines
  options.drawEveryFrame = false;                          // a replay only reads state; drawing would only cost time
  options.screenWidth = static_cast<int>(script.screen.x); // its touches are points of that screen
  options.screenHeight = static_cast<int>(script.screen.y);
  std::string error;
  auto rt = StartGame(options, error);
  if (!rt) return error;
  std::string why;
  if (!LevelLauncher::Launch(levelName)) why = "the level could not be set up";
  if (why.empty()) {
    platform::ReplayResult r = platform::ReplayRunner(*rt).Run(script, file);
    if (!r.ok) why = "frame " + std::to_string(r.frame) + ": " + r.reason;
  }
  // The runtime goes first, so the store is no longer in use when it is removed; -wal and -shm are
  // the files SQLite keeps beside a database in write-ahead mode.
  rt.reset();
  fs::remove(store);
  fs::remove(store.string() + "-wal");
  fs::remove(store.string() + "-shm");
  return why;
}

std::string LevelCheck::Play(const std::string& levelName, const std::string& replayFile) {
  std::ifstream in(replayFile, std::ios::binary);
  if (!in) return replayFile + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  auto script = platform::ReplayScript::Parse(text.str(), replayFile);
  // Nothing has been played yet, so a parse error is reported as frame 0.
  if (!script.ok()) return "frame 0: " + script.error;
  return Play(levelName, script.value, replayFile);
}

std::string LevelCheck::CheckSlack(const std::string& levelName, const std::string& winFile, std::string& summary) {
  std::ifstream in(winFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto script = platform::ReplayScript::Parse(text.str(), winFile);
  if (!script.ok()) return "frame 0: " + script.error;
  // With 5 wins out of 6 the summary is "slack 5/6", and lost names the sixth variant with its
  // reason. Whether that is enough depends on kSlackWins.
  int won = 0;
  std::string lost;
  for (const platform::ReplayVariant& variant : platform::ReplayVariant::Slack()) {
    std::string why = Play(levelName, variant.Apply(script.value), winFile);
    if (why.empty()) ++won;
    else lost += (lost.empty() ? "" : "; ") + variant.Name() + " (" + why + ")";
  }
  const int total = static_cast<int>(platform::ReplayVariant::Slack().size());
  summary = "slack " + std::to_string(won) + "/" + std::to_string(total);
  if (won >= kSlackWins) return "";
  return "win.json is frame-exact: " + summary + ", lost when " + lost;
}

std::string LevelCheck::CheckLevel(const std::string& levelName, bool hasTrap, int& replays, std::string& summary) {
  std::vector<fs::path> files;
  // With ec, a missing folder yields no entries instead of an exception, and ends in the "no
  // replays" message.
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(fs::path(replayDir_) / levelName, ec))
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  // Directory order is unspecified; sorting makes the first reported failure the same on each run.
  std::sort(files.begin(), files.end());
  replays = static_cast<int>(files.size());
  if (files.empty()) return "no replays in " + (fs::path(replayDir_) / levelName).string();
  for (const fs::path& file : files)
    if (std::string why = Play(levelName, file.string()); !why.empty()) return file.filename().string() + ": " + why;
  fs::path win = fs::path(replayDir_) / levelName / "win.json";
  if (!fs::exists(win)) return "no win.json";
  // The scripts have already passed by now, so this asks just whether a file such as lose_pit.json
  // exists.
  bool losing = std::any_of(files.begin(), files.end(), [](const fs::path& f) {
    return f.filename().string().starts_with("lose_");
  });
  if (hasTrap && !losing) return "it has traps but no lose_*.json walks into one";
  return CheckSlack(levelName, win.string(), summary);
}

int LevelCheck::Run() {
  OutcomeCheck::Add();
  struct Entry {
    LevelData level;         ///< its catalogue entry
    bool exists = false;     ///< its resource loads
    bool hasTrap = false;    ///< something in it can lose the level
    std::string loadError{}; ///< the level file is refused: the file, object path and reason
  };
  std::vector<Entry> levels;
  {
    // This block ends the listing game before the checks start games of their own.
    std::string error;
    platform::RuntimeOptions options = options_;
    options.settingsFile =
        (fs::temp_directory_path() / ("trickfall-check-list-" + std::to_string(::getpid()) + ".db")).string();
    auto rt = StartGame(options, error);
    if (!rt) {
      std::printf("main scene: %s\n0 passed, 1 failed\n", error.c_str());
      return 1;
    }
    for (const LevelData& level : CatalogueLevels()) {
      Entry e{level};
      // Missing and refused are kept apart: a missing level may be skipped, a refused one fails.
      e.exists = rt->resources().Resolve("Level/" + level.levelName, ".json").ok();
      if (e.exists) e.loadError = rt->resources().LoadTemplate("Level/" + level.levelName).error;
      // If Launch fails here, hasTrap stays false and the failure is left for Play to report.
      if (e.exists && e.loadError.empty() && LevelLauncher::Launch(level.levelName))
        e.hasTrap = HasTrap(*GameCtrl::Instance()->curGameLevel.Get());
      levels.push_back(e);
    }
    rt.reset();
    fs::remove(options.settingsFile);
  }
  int passed = 0, failed = 0, skipped = 0;
  for (const Entry& e : levels) {
    const std::string& name = e.level.levelName;
    if (!only_.empty() && name != only_) continue;
    if (platform::QuitSignal::Raised()) break;
    // Chapter 1 is the game; the later chapters are placeholders until they are built.
    const bool required = e.level.chapterId == kBuiltChapter;
    if (!e.exists) {
      std::printf("%s: missing%s\n", name.c_str(), required ? " (FAILED: no level resource)" : "");
      // The conditional yields the counter itself, so ++ raises either failed or skipped.
      ++(required ? failed : skipped);
      continue;
    }
    int replays = 0;
    std::string slack;
    std::string why = e.loadError.empty() ? CheckLevel(name, e.hasTrap, replays, slack) : e.loadError;
    if (why.empty()) {
      std::printf("%s: ok (%d replays, %s)\n", name.c_str(), replays, slack.c_str());
      ++passed;
    } else {
      std::printf("%s: FAILED %s\n", name.c_str(), why.c_str());
      ++failed;
    }
    // Shows each result as it comes, even when the output goes to a pipe or file.
    std::fflush(stdout);
  }
  std::printf("%d passed, %d failed, %d skipped\n", passed, failed, skipped);
  return failed > 0 ? 1 : 0;
}
