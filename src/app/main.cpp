#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "app/CommandLine.h"
#ifdef TRICKFALL_OVERLAY
#include "app/DebugOverlay.h"
#endif
#include "app/HostApp.h"
#include "app/LevelCheck.h"
#include "app/TypeListing.h"
#include "core/BuildConfig.h"
#include "core/GameTypes.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "platform/replay/ReplayRecorder.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/runtime/QuitSignal.h"
#include "platform/runtime/Runtime.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"

namespace {

platform::RuntimeOptions ToOptions(const CommandLine& cl) {
  platform::RuntimeOptions o;
  o.dataDir = cl.dataDir;
  o.settingsFile = cl.settingsFile;
  o.headless = cl.headless;
  o.platform = cl.platform;
  o.language = cl.language;
  o.channel = cl.channel;
  o.debug = cl.debug;
  o.screenWidth = cl.width;
  o.screenHeight = cl.height;
  return o;
}

/// How fast game time runs in the window: the designer's overlay may pause, slow or step it.
float TimeScale(platform::Runtime& rt) {
#ifdef TRICKFALL_OVERLAY
  if (auto* overlay = rt.GetService<DebugOverlay>()) return overlay->TakeStep() ? 1.0f : overlay->timeScale();
#endif
  (void)rt;
  return 1.0f;
}

void RunRealTime(platform::Runtime& rt) {
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  while (!rt.quitRequested()) {
    auto frameStart = Clock::now();
    float dt = std::chrono::duration<float>(frameStart - last).count();
    last = frameStart;
    // A long stall (window dragged, debugger) must not turn into a burst of physics steps.
    float scale = TimeScale(rt);
    rt.Frame(scale == 1.0f && dt > 0.1f ? 0.1f : scale == 1.0f ? dt : scale * platform::ReplayRunner::kFrameTime);
    auto budget = std::chrono::duration<double>(1.0 / rt.targetFrameRate());
    std::this_thread::sleep_until(frameStart + std::chrono::duration_cast<Clock::duration>(budget));
  }
}

/// Prints where the object at `path` is after each frame: what a level designer tunes jumps by.
void Trace(platform::Runtime& rt, const std::string& path, int frame) {
  platform::GameObject* o = rt.scene().Find(path);
  if (!o) {
    std::printf("frame %d: %s is not active\n", frame, path.c_str());
    return;
  }
  platform::Vec3 p = o->position();
  std::printf("frame %d: %.2f %.2f\n", frame, p.x, p.y);
}

int RunReplay(platform::Runtime& rt, const std::string& file, const std::string& tracePath) {
  platform::ReplayRunner runner(rt);
  if (!tracePath.empty()) runner.SetFrameObserver([&](int frame) { Trace(rt, tracePath, frame); });
  platform::ReplayResult r = runner.RunFile(file);
  if (r.ok) {
    std::puts("replay: ok");
    return 0;
  }
  std::printf("replay: FAILED at frame %d: %s\n", r.frame, r.reason.c_str());
  return 1;
}

/// Store builds (every channel but AppleStore and GooglePlay) open behind the start-up gate; a
/// build without a channel, and a level started from the command line, open the main scene.
std::string FirstScene(const CommandLine& cl, platform::Runtime& rt, const BuildConfig& build) {
  if (!cl.firstScene.empty()) return cl.firstScene;
  if (!cl.level.empty()) return "Main";
  std::string channel = rt.options().channel;
  if (channel.empty())
    channel = platform::EnumName(platform::EnumNames<EChannelType>::entries, static_cast<int>(build.channel));
  bool store = channel != "AppleStore" && channel != "GooglePlay" && channel != "None" && !channel.empty();
  return store ? "Gate" : "Main";
}

bool Capture(platform::Runtime& rt, const std::string& file) {
  platform::Renderer* renderer = rt.GetService<platform::Renderer>();
  return renderer && renderer->CaptureScreen(file);
}

} // namespace

int main(int argc, char** argv) {
  CommandLine cl = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
  if (cl.help) {
    std::fputs(CommandLine::Usage(), stdout);
    return 0;
  }
  if (!cl.error.empty()) {
    std::fprintf(stderr, "trickfall: %s\n%s", cl.error.c_str(), CommandLine::Usage());
    return 2;
  }
  if (!cl.warning.empty()) std::fprintf(stderr, "trickfall: %s\n", cl.warning.c_str());
  platform::QuitSignal::Install();
  // Outside debug builds the game writes nothing from its first line on; the build's own
  // configuration turns the log on (Main) for a debug build.
  platform::Log::SetEnabled(cl.debug);
  if (cl.checkLevels) return LevelCheck(ToOptions(cl), TRICKFALL_REPLAY_DIR, cl.level).Run();
  platform::Runtime rt(ToOptions(cl));
  GameTypes::Register(rt.types());
  HostApp::Install(rt);
  if (!cl.describe.empty()) return TypeListing::Print(rt.types(), cl.describe) ? 0 : 1;

  // Read here, not from Main: the first scene may not hold it yet (the store builds' gate), and
  // asking Main for it would make a stand-in without the build's configuration.
  BuildConfig build;
  rt.resources().LoadRecord("Config/Build", build);
  std::string scene = FirstScene(cl, rt, build);
  auto loaded = rt.sceneLoader().LoadScene(scene);
  if (!loaded.ok()) {
    platform::Log::UserError(loaded.error);
    return 1;
  }
#ifdef TRICKFALL_OVERLAY
  if (!cl.headless && (build.isDebug || rt.options().debug)) rt.AddService<DebugOverlay>(rt);
#endif
  // F9 recording is a developer's key, for debug builds; --record asks for a recording by name.
  if (!cl.headless && (build.isDebug || rt.options().debug || !cl.record.empty())) {
    auto& recorder = rt.AddService<platform::ReplayRecorder>();
    if (!cl.record.empty()) recorder.Start(cl.record);
  }
  if (!cl.level.empty()) {
    // The controller builds its catalogue when it starts, in the first frame.
    rt.Frame(platform::ReplayRunner::kFrameTime);
    if (!LevelLauncher::Launch(cl.level)) {
      // Why was written just before, as an error the user sees.
      std::fprintf(stderr, "trickfall: level \"%s\" could not be set up\n", cl.level.c_str());
      return 1;
    }
  }
  if (!cl.replay.empty()) {
    OutcomeCheck::Add();
    int result = RunReplay(rt, cl.replay, cl.trace);
    // A screenshot shows where the replay ended: how a designer looks at a level's far end.
    if (!cl.screenshot.empty() && !Capture(rt, cl.screenshot)) return 1;
    return result;
  }
  if (cl.frames >= 0) {
    rt.Run(cl.frames);
    return cl.screenshot.empty() || Capture(rt, cl.screenshot) ? 0 : 1;
  }
  RunRealTime(rt);
  return 0;
}
