// One full frame at 1334 × 750 through the headless software renderer: 500 world sprites
// (tiles, level art, players) and a panel of UI over them. Target: under 4 ms per frame.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

// BuildScene walks this list with i % 10 and the sorting order with i % 5, so each picture always
// lands on one order: entries 0 and 5 on order 0, entries 1 and 6 on order 1. Changing the number
// of entries changes that mix.
const std::vector<std::string> kArt = {
    "Art/Tiles/grass_top", "Art/Tiles/dirt", "Art/Tiles/stone", "Art/Level/box",     "Art/Level/spikes",
    "Art/Level/cloud",     "Art/Level/key",  "Art/Level/bush",  "Art/Player/idle_0", "Art/Level/spring_extended"};

// The position and size are plain fields; they take effect when layout runs, which happens in the
// frames before timing starts.
GameObject* UiElement(Scene& scene, GameObject* parent, Vec2 at, Vec2 size) {
  GameObject* o = scene.CreateObject("Element");
  o->SetParent(parent, false);
  auto* rt = o->AddComponent<RectTransform>();
  rt->anchoredPosition = at;
  rt->sizeDelta = size;
  return o;
}

void BuildScene(Runtime& rt) {
  Scene& scene = rt.scene();
  scene.CreateObject("Camera")->AddComponent<Camera>();
  // A fixed seed gives the same layout on every run with the same C library, so timings stay
  // comparable. The steps below give x from -8.5 to 8.4 and y from -4.5 to 4.4.
  std::srand(7);
  for (int i = 0; i < 500; ++i) {
    GameObject* o = scene.CreateObject("Sprite");
    // Spread over the view (17.8 × 10 units), a few flipped, some rotated like saws.
    o->SetPosition(
        {static_cast<float>(std::rand() % 170) / 10 - 8.5f, static_cast<float>(std::rand() % 90) / 10 - 4.5f});
    // Twenty sprites pass this test, but i = 0 gets an angle of 0, so 19 are really turned, by 25
    // to 475 degrees.
    if (i % 25 == 0) o->SetEulerAngles({0, 0, static_cast<float>(i)});
    auto* sr = o->AddComponent<SpriteRenderer>();
    sr->sprite.path = kArt[static_cast<size_t>(i) % kArt.size()];
    // True for i = 0, 7, 14 up to 497, which makes 72 flipped sprites.
    sr->flipX = i % 7 == 0;
    sr->sortingOrder = i % 5;
  }
  GameObject* canvas = scene.CreateObject("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  auto* panel = UiElement(scene, canvas, {0, 0}, {700, 460})->AddComponent<Image>();
  panel->sprite.path = "Art/UI/panel";
  panel->type = ImageType::Sliced;
  panel->border = 40;
  auto* title = UiElement(scene, panel->gameObject(), {0, 170}, {600, 80})->AddComponent<Text>();
  // Chinese and Latin in one line, so text drawing has to cover both scripts.
  title->text = "暂停 Paused";
  title->fontSize = 56;
  title->alignment = TextAnchor::MiddleCenter;
  const char* icons[] = {"button_home", "button_replay", "button_play", "button_sound_on", "button_music_on"};
  for (int i = 0; i < 5; ++i) {
    // Centres at x = -240, -120, 0, 120 and 240; at 100 wide this leaves gaps of 20 and keeps the
    // row inside the 700 wide panel.
    GameObject* b = UiElement(scene, panel->gameObject(), {-240.0f + 120 * i, -20}, {100, 100});
    b->AddComponent<Image>()->sprite.path = std::string("Art/UI/") + icons[i];
    b->AddComponent<Button>();
  }
  auto* hint = UiElement(scene, panel->gameObject(), {0, -150}, {600, 60})->AddComponent<Text>();
  hint->text = "点击继续游戏，或者返回主菜单";
  hint->fontSize = 30;
  hint->alignment = TextAnchor::MiddleCenter;
}

void BM_RenderFrame(benchmark::State& state) {
  RuntimeOptions o;
  o.headless = true;
  o.settingsFile = "/tmp/trickfall-bench-render.db";
  Runtime rt(o);
  BuildScene(rt);
  rt.Run(2); // starts, layout, textures baked at their sizes
  Renderer* renderer = rt.GetService<Renderer>();
  // Calls the renderer directly, so component updates of a whole frame are not counted.
  for (auto _ : state) renderer->Render();
}
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
