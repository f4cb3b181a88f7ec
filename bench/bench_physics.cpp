// A level-sized world stepped through the runtime's physics layer and as bare Box2D.
#include <benchmark/benchmark.h>

#include <box2d/box2d.h>

#include <chrono>
#include <memory>

#include "platform/object/Scene.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Runtime.h"

namespace {

constexpr int kStatic = 200;
constexpr int kDynamic = 30;
constexpr int kSteps = 250; // 5 s: the bodies fall, land, settle and rest
constexpr float kDt = 0.02f;

/// Floor tiles in a row with a few raised steps; the bodies start above them.
b2Vec2 StaticAt(int i) { return {static_cast<float>(i - kStatic / 2), i % 25 == 0 ? 1.0f : 0.0f}; }
b2Vec2 DynamicAt(int i) { return {static_cast<float>(i - kDynamic / 2) * 1.5f, 3.0f + static_cast<float>(i % 5)}; }

platform::RuntimeOptions Headless() {
  platform::RuntimeOptions o;
  o.headless = true;
  o.settingsFile = "/tmp/trickfall-bench-settings.db";
  return o;
}

std::unique_ptr<platform::Runtime> LayerWorld() {
  auto rt = std::make_unique<platform::Runtime>(Headless());
  for (int i = 0; i < kStatic; ++i) {
    platform::GameObject* o = rt->scene().CreateObject("Tile");
    o->SetPosition({StaticAt(i).x, StaticAt(i).y});
    o->AddComponent<platform::BoxCollider2D>();
  }
  for (int i = 0; i < kDynamic; ++i) {
    platform::GameObject* o = rt->scene().CreateObject("Body");
    o->SetPosition({DynamicAt(i).x, DynamicAt(i).y});
    o->AddComponent<platform::Rigidbody2D>()->SetConstraints(platform::RigidbodyConstraints2D::FreezeRotation);
    o->AddComponent<platform::BoxCollider2D>();
  }
  return rt;
}

std::unique_ptr<b2World> BareWorld() {
  auto world = std::make_unique<b2World>(b2Vec2(0, -9.81f));
  b2PolygonShape box;
  box.SetAsBox(0.5f, 0.5f);
  b2FixtureDef fd;
  fd.shape = &box;
  fd.density = 1;
  fd.friction = 0.4f;
  for (int i = 0; i < kStatic; ++i) {
    b2BodyDef def;
    def.position = StaticAt(i);
    world->CreateBody(&def)->CreateFixture(&fd);
  }
  for (int i = 0; i < kDynamic; ++i) {
    b2BodyDef def;
    def.type = b2_dynamicBody;
    def.position = DynamicAt(i);
    def.fixedRotation = true;
    world->CreateBody(&def)->CreateFixture(&fd);
  }
  return world;
}

double Seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// Each iteration runs one 5 s episode on a fresh copy of each world; only stepping is timed.
void BM_LevelWorldLayerVsBareBox2D(benchmark::State& state) {
  double layer = 0, bare = 0;
  for (auto _ : state) {
    auto rt = LayerWorld();
    auto* physics = rt->GetService<platform::Physics2D>();
    // Colliders make their bodies and fixtures when they link, at the first query or step;
    // linked here, as the bare world is built, so that on both sides only stepping is timed.
    platform::Physics2D::OverlapPoint({0, 0});
    auto world = BareWorld();
    auto t0 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) physics->PhysicsStep(kDt);
    auto t1 = std::chrono::steady_clock::now();
    for (int i = 0; i < kSteps; ++i) world->Step(kDt, 8, 3);
    auto t2 = std::chrono::steady_clock::now();
    layer += Seconds(t1 - t0);
    bare += Seconds(t2 - t1);
    state.SetIterationTime(Seconds(t1 - t0));
  }
  double steps = static_cast<double>(state.iterations()) * kSteps;
  state.counters["layer_us_per_step"] = layer / steps * 1e6;
  state.counters["box2d_us_per_step"] = bare / steps * 1e6;
  state.counters["ratio"] = layer / bare;
}
BENCHMARK(BM_LevelWorldLayerVsBareBox2D)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
