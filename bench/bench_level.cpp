// Setting up a level: LoadLevel of a test level with the unit and the goal placed in it.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "platform/object/SceneLoader.h"
#include "platform/runtime/Runtime.h"

namespace {

namespace fs = std::filesystem;

void BM_LoadLevel(benchmark::State& state) {
  fs::path data = fs::temp_directory_path() / "trickfall-bench-level";
  fs::remove_all(data);
  fs::copy(TRICKFALL_DATA_DIR, data, fs::copy_options::recursive);
  fs::create_directories(data / "Level");
  fs::copy_file(TRICKFALL_BENCH_LEVEL, data / "Level/Level_C1_Guide1.json", fs::copy_options::overwrite_existing);
  platform::RuntimeOptions o;
  o.headless = true;
  o.dataDir = data.string();
  o.settingsFile = (data / "settings.db").string();
  o.drawEveryFrame = false;
  platform::Runtime rt(o);
  GameTypes::Register(rt.types());
  rt.sceneLoader().LoadScene("Main");
  rt.Frame(1.0f / 30.0f);
  GameCtrl* ctrl = GameCtrl::Instance();
  ctrl->LoadLevel(1, 1, [] {}); // the template is parsed once, as in the game
  for (auto _ : state) {
    ctrl->LoadLevel(1, 1, [] {});
    state.PauseTiming();
    rt.scene().FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
