// From nothing to the first drawn frame of the start screen: the runtime and its services, the
// game's types, the main scene with its nine screens, and one frame that draws (fonts, textures).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "core/GameTypes.h"
#include "platform/log/Log.h"
#include "platform/object/SceneLoader.h"
#include "platform/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

void StartupToFirstFrame(benchmark::State& state) {
  fs::path store = fs::temp_directory_path() / ("trickfall-bench-startup-" + std::to_string(::getpid()) + ".db");
  platform::Log::SetEnabled(false);
  for (auto _ : state) {
    state.PauseTiming();
    // A fresh install every time: no settings yet.
    fs::remove(store);
    fs::remove(store.string() + "-wal");
    fs::remove(store.string() + "-shm");
    state.ResumeTiming();

    platform::RuntimeOptions o;
    o.headless = true;
    o.settingsFile = store.string();
    auto rt = std::make_unique<platform::Runtime>(o);
    GameTypes::Register(rt->types());
    auto loaded = rt->sceneLoader().LoadScene("Main");
    if (!loaded.ok()) {
      state.SkipWithError(loaded.error.c_str());
      break;
    }
    rt->Frame(1.0f / 30.0f);
    benchmark::ClobberMemory();

    state.PauseTiming();
    rt.reset();
    state.ResumeTiming();
  }
  fs::remove(store);
  fs::remove(store.string() + "-wal");
  fs::remove(store.string() + "-shm");
}

} // namespace

// The first run in the process meets every cache cold, as a real start does; the repeated
// runs after it show how much of that is one-time cost.
BENCHMARK(StartupToFirstFrame)->Name("StartupToFirstFrame/cold")->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(10);

BENCHMARK_MAIN();
