// Runtime core costs: instantiating a level-sized template and one frame of many components.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/object/Component.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"

namespace {

/// A component with a handful of configured fields and a cheap frame step.
class Ticker : public platform::Component {
  // Both steps must stay this cheap: the frame benchmark is meant to show the cost of dispatching
  // components, not of their work.
  TF_COMPONENT(Ticker)
public:
  float speed = 1;
  int count = 0;
  // Empty unless LevelTemplate sets it, so many Tickers refer to nothing.
  platform::Ref<platform::GameObject> target;
  void Update() override { count += 1; }
  // Adding zero leaves speed at 1 however many fixed steps run.
  void FixedUpdate() override { speed += 0.0f; }
};

// The description is built on the first call and shared afterwards; it links to the base type's,
// which is therefore built first.
const platform::TypeInfo& Ticker::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<Ticker>("Ticker", &Component::StaticType())
          .Field<&Ticker::speed>("speed")
          .Field<&Ticker::count>("count")
          .Field<&Ticker::target>("target")
          .Build();
  return info;
}

platform::RuntimeOptions Headless() {
  platform::RuntimeOptions o;
  o.headless = true;
  o.settingsFile = "/tmp/trickfall-bench-settings.db";
  o.drawEveryFrame = false; // the component step alone; the render benchmark measures drawing
  return o;
}

/// 300 objects: 30 groups of 10, each object with two components, references inside.
std::unique_ptr<platform::GameObject> LevelTemplate() {
  auto root = std::make_unique<platform::GameObject>("Level");
  // The group is itself the tenth object: 30 x (1 + 9) = 300, with the root on top. Only the items
  // carry components, so there are 30 x 9 x 2 = 540 Tickers.
  for (int g = 0; g < 30; ++g) {
    auto group = std::make_unique<platform::GameObject>("Group");
    platform::GameObject* first = nullptr;
    for (int i = 0; i < 9; ++i) {
      auto o = std::make_unique<platform::GameObject>("Item");
      o->AddComponent<Ticker>();
      auto* t = o->AddComponent<Ticker>();
      // The first item of a group has nothing to point at, and the other eight refer to it, which
      // gives 30 x 8 = 240 references within the template.
      if (first) t->target = platform::Ref<platform::GameObject>(first);
      // The move empties o, so the item is reached from here on through the returned pointer.
      platform::GameObject* placed = group->AdoptChild(std::move(o));
      if (!first) first = placed;
    }
    root->AdoptChild(std::move(group));
  }
  return root;
}

void BM_InstantiateLevelTemplate(benchmark::State& state) {
  platform::Runtime rt(Headless());
  auto tmpl = LevelTemplate();
  for (auto _ : state) {
    platform::GameObject* level = rt.scene().Instantiate(*tmpl);
    benchmark::DoNotOptimize(level);
    // Teardown is untimed, and flushing here keeps destroyed levels from piling up across
    // iterations.
    state.PauseTiming();
    rt.scene().Destroy(level);
    rt.scene().FlushDestroyed();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_InstantiateLevelTemplate)->Unit(benchmark::kMicrosecond);

void BM_FrameWith1000Components(benchmark::State& state) {
  platform::Runtime rt(Headless());
  for (int i = 0; i < 100; ++i) {
    platform::GameObject* o = rt.scene().CreateObject("O");
    for (int k = 0; k < 10; ++k) o->AddComponent<Ticker>();
  }
  // One frame runs before timing, so first-frame work of the new components stays out of the
  // figure.
  rt.Frame(0.02f);
  for (auto _ : state) rt.Frame(0.02f);
}
BENCHMARK(BM_FrameWith1000Components)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
