// What a player feels, as one table with its targets: start-up to the first drawn frame, resident
// memory with a window, and per level (each in a fresh runtime, so every cache is cold as on a
// first play) the set-up time, the first drawn frame and the frame p99 of its winning replay.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "core/GameTypes.h"
#include "platform/data/Resources.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/replay/ReplayScript.h"
#include "platform/runtime/Runtime.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

fs::path Store() {
  return fs::temp_directory_path() / ("trickfall-bench-frames-" + std::to_string(::getpid()) + ".db");
}

void RemoveStore() {
  for (const char* suffix : {"", "-wal", "-shm"}) fs::remove(Store().string() + suffix);
}

/// The game on its main scene, one frame drawn; null when the scene does not load.
std::unique_ptr<platform::Runtime> StartGame(bool window, int width, int height) {
  RemoveStore();
  platform::RuntimeOptions o;
  o.headless = !window;
  o.window = window;
  o.screenWidth = width;
  o.screenHeight = height;
  o.settingsFile = Store().string();
  o.debug = true; // replays read log lines
  auto rt = std::make_unique<platform::Runtime>(o);
  GameTypes::Register(rt->types());
  if (!rt->sceneLoader().LoadScene("Main").ok()) return nullptr;
  rt->Frame(1.0f / 30.0f);
  return rt;
}

/// Resident memory now and at its peak, in MB.
void ResidentMb(double& now, double& peak) {
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("VmRSS:", 0) == 0) now = std::atof(line.c_str() + 6) / 1024;
    if (line.rfind("VmHWM:", 0) == 0) peak = std::atof(line.c_str() + 6) / 1024;
  }
}

struct LevelRun {
  std::string name;
  bool ok = false;
  double loadMs = 0;
  double firstFrameMs = 0;
  double p99Ms = 0;
  double maxMs = 0;
  int frames = 0;
};

/// Plays the level's winning replay in a fresh runtime, drawing every frame.
/// `started` runs once the main scene is drawn, `ended` after the replay, both in its runtime.
LevelRun PlayLevel(
    const std::string& name, const fs::path& winFile, bool window, int width, int height,
    const std::function<void()>& started = {}, const std::function<void()>& ended = {}) {
  LevelRun run{name};
  std::ifstream in(winFile, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  auto script = platform::ReplayScript::Parse(text.str(), winFile.string());
  auto rt = script.ok() ? StartGame(window, width, height) : nullptr;
  if (!rt) return run;
  if (started) started();
  Clock::time_point t = Clock::now();
  if (!LevelLauncher::Launch(name)) return run;
  run.loadMs = MsSince(t);
  std::vector<double> frames;
  platform::ReplayRunner runner(*rt);
  t = Clock::now();
  runner.SetFrameObserver([&](int) {
    frames.push_back(MsSince(t));
    t = Clock::now();
  });
  platform::ReplayResult result = runner.Run(script.value, winFile.string());
  run.ok = result.ok;
  if (!run.ok) std::printf("%s: frame %d: %s\n", name.c_str(), result.frame, result.reason.c_str());
  if (ended) ended();
  if (frames.empty()) return run;
  run.firstFrameMs = frames.front();
  run.frames = static_cast<int>(frames.size());
  std::sort(frames.begin(), frames.end());
  run.p99Ms = frames[static_cast<size_t>(std::ceil(0.99 * frames.size())) - 1];
  run.maxMs = frames.back();
  rt.reset();
  RemoveStore();
  return run;
}

std::vector<std::pair<std::string, fs::path>> WinningReplays() {
  std::vector<std::pair<std::string, fs::path>> out;
  std::error_code ec;
  for (const auto& dir : fs::directory_iterator(TRICKFALL_REPLAY_DIR, ec))
    if (fs::exists(dir.path() / "win.json")) out.emplace_back(dir.path().filename().string(), dir.path() / "win.json");
  std::sort(out.begin(), out.end());
  return out;
}

/// In a child process of its own (memory is the whole process's): start with a window, play the
/// first level's winning replay, print "<first paint ms> <MB at first paint> <MB in play, peak>".
int WindowChild() {
  std::vector<std::pair<std::string, fs::path>> replays = WinningReplays();
  if (replays.empty()) return 1;
  Clock::time_point t = Clock::now();
  double firstPaintMs = 0, paintMb = 0, playMb = 0, peak = 0;
  LevelRun run = PlayLevel(
      replays.front().first, replays.front().second, true, 1334, 750,
      [&] {
        firstPaintMs = MsSince(t);
        ResidentMb(paintMb, peak);
      },
      [&] { ResidentMb(playMb, peak); });
  if (!run.ok) return 1;
  std::printf("%.1f %.1f %.1f\n", firstPaintMs, paintMb, peak);
  return 0;
}

void Row(const std::string& figure, const std::string& value, const std::string& target) {
  std::printf("  %-44s %14s   %s\n", figure.c_str(), value.c_str(), target.c_str());
}

std::string Ms(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.2f ms", v);
  return b;
}

std::string Mb(double v) {
  char b[32];
  std::snprintf(b, sizeof b, "%.1f MB", v);
  return b;
}

void WindowRows(const char* self) {
  if (!std::getenv("DISPLAY")) {
    Row("windowed figures", "skipped", "no DISPLAY (run under a display or Xvfb)");
    return;
  }
  std::string cmd = std::string("'") + self + "' --window-child 2>/dev/null";
  FILE* p = ::popen(cmd.c_str(), "r");
  double ms = 0, paint = 0, play = 0;
  bool ok = p && std::fscanf(p, "%lf %lf %lf", &ms, &paint, &play) == 3;
  if (p) ::pclose(p);
  if (!ok) {
    Row("windowed figures", "failed", "the window child did not report");
    return;
  }
  Row("windowed start-up to first painted frame", Ms(ms), "<= 0.35 x a peer's (none installed)");
  Row("resident memory at first paint", Mb(paint), "<= 80 MB");
  Row("resident memory in play (peak)", Mb(play), "<= 80 MB");
}

void PackageRow() {
  fs::path package = fs::path(TRICKFALL_BUILD_ROOT) / "trickfall.tar.gz";
  std::error_code ec;
  if (!fs::exists(package, ec)) {
    Row("package size", "not built", "run make package; <= 4 MB");
    return;
  }
  Row("package size", Mb(static_cast<double>(fs::file_size(fs::canonical(package), ec)) / (1024 * 1024)), "<= 4 MB");
}

void LevelTable(int width, int height, bool window = false) {
  const char* p99Target = width > 2000 ? "8 ms" : window ? "5 ms" : "3.3 ms";
  std::printf(
      "\n  levels at %d x %d, %s, first play (cold caches); targets: first frame <= 16 ms, p99 <= %s\n", width, height,
      window ? "windowed" : "headless", p99Target);
  std::printf("  %-24s %8s %12s %10s %10s %7s\n", "level", "load", "first frame", "p99", "max", "frames");
  double worstFirst = 0, worstP99 = 0;
  for (const auto& [name, file] : WinningReplays()) {
    // Touches are points of one screen size; a level that is won by touching has a run per size.
    fs::path sized = file.parent_path() / ("win-" + std::to_string(width) + "x" + std::to_string(height) + ".json");
    LevelRun r = PlayLevel(name, fs::exists(sized) ? sized : file, window, width, height);
    worstFirst = std::max(worstFirst, r.firstFrameMs);
    worstP99 = std::max(worstP99, r.p99Ms);
    std::printf(
        "  %-24s %8.2f %12.2f %10.2f %10.2f %7d%s\n", name.c_str(), r.loadMs, r.firstFrameMs, r.p99Ms, r.maxMs,
        r.frames, r.ok ? "" : "  (replay failed)");
  }
  std::printf("  %-24s %8s %12.2f %10.2f\n", "worst", "", worstFirst, worstP99);
}

/// Load and drawn-frame cost of one level laid out 1 to 200 times side by side: set-up should
/// grow with the copies and no faster, the drawn frame not at all (one copy is on screen).
void SizeTable() {
  constexpr const char* kLevel = "Level/Level_C1_Run";
  constexpr float kApart = 60; // world units between copies, more than a level is wide
  std::printf("\n  one level laid out N times, headless 1334 x 750; targets: load per copy flat, drawn frame flat\n");
  std::printf("  %-8s %12s %14s %16s\n", "copies", "load", "load per copy", "drawn frame");
  for (int copies : {1, 10, 50, 200}) {
    auto rt = StartGame(false, 1334, 750);
    auto level = rt ? rt->resources().LoadTemplate(kLevel) : platform::Result<const platform::GameObject*>::Fail("");
    auto* renderer = rt ? rt->GetService<platform::Renderer>() : nullptr;
    if (!level.ok() || !renderer) return Row("level size table", "failed", std::string(kLevel) + " did not load");
    Clock::time_point t = Clock::now();
    for (int k = 0; k < copies; ++k) {
      platform::GameObject* holder = rt->scene().CreateObject("Copy");
      holder->SetPosition({k * kApart, 0, 0});
      rt->scene().Instantiate(*level.value, holder);
    }
    rt->Frame(1.0f / 30.0f); // their first frame: Start runs
    double load = MsSince(t);
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i) {
      t = Clock::now();
      renderer->Render();
      frames.push_back(MsSince(t));
    }
    std::sort(frames.begin(), frames.end());
    std::printf("  %-8d %9.2f ms %11.3f ms %13.2f ms\n", copies, load, load / copies, frames[frames.size() / 2]);
    rt.reset();
    RemoveStore();
  }
}

} // namespace

int main(int argc, char** argv) {
  // The replays read the log, so it stays on; its lines would only bury the table.
  if (!std::freopen("/dev/null", "w", stderr)) return 1;
  OutcomeCheck::Add();
  if (argc > 1 && std::string(argv[1]) == "--window-child") return WindowChild();
  std::printf("Trickfall figures (ms of wall time on this machine)\n");
  Clock::time_point t = Clock::now();
  auto rt = StartGame(false, 1334, 750);
  double startup = MsSince(t);
  rt.reset();
  RemoveStore();
  Row("headless start-up to first drawn frame (cold)", Ms(startup), "no one-time hitch; see bench_startup");
  Row("side-by-side first paint against a peer", "skipped", "SuperTux is not installed here");
  WindowRows(argv[0]);
  PackageRow();
  SizeTable();
  LevelTable(1334, 750);
  LevelTable(2400, 1080);
  if (std::getenv("DISPLAY")) LevelTable(1334, 750, true);
  return 0;
}
