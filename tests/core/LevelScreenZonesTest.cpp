#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <unistd.h>

#include "core/GameCtrl.h"
#include "core/GameLevel.h"
#include "core/GameTypes.h"
#include "core/Target.h"
#include "platform/camera/FollowCamera.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/runtime/Runtime.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/RectTransform.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"
#include "screens/PlayPanel.h"
#include "ui/ButtonDown.h"
#include "ui/ButtonPress.h"
#include "unit/UnitMovement.h"

// Every level of the catalogue that exists keeps what the player must see out from under the
// touch buttons and the top bar, at each screen shape a phone has: its start, its goal and its
// tells, in the first screen, in the view from where they are and on the way of the winning run.
namespace {

namespace fs = std::filesystem;
using platform::Rect;
using platform::Vec3;

struct Aspect {
  const char* name;
  int width, height;
};
void PrintTo(const Aspect& a, std::ostream* out) { *out << a.name; }
constexpr Aspect kAspects[] = {{"16:9", 1334, 750}, {"4:3", 1024, 768}, {"20:9", 2400, 1080}};

/// Art a player must read: the tells of traps, and the stones and clouds to land on.
constexpr const char* kTellArt[] = {
    "Art/Tiles/grass_top_cracked", "Art/Level/stepping_stone_sinking",
    "Art/Level/water_ripple",      "Art/Level/cloud_grey",
    "Art/Level/spikes_hidden",     "Art/Level/shimmer",
    "Art/Level/bush_thorny",       "Art/Level/key_ghost",
    "Art/Level/stepping_stone",    "Art/Level/cloud",
    "Art/Level/saw_slot",          "Art/Level/lamp_off"};

bool IsTellArt(std::string sprite) {
  if (auto dot = sprite.rfind('.'); dot != std::string::npos && sprite.find('/', dot) == std::string::npos)
    sprite.resize(dot);
  return std::find(std::begin(kTellArt), std::end(kTellArt), sprite) != std::end(kTellArt);
}

/// Something the player must see: its world rectangle and where the player stands to judge it.
struct Thing {
  std::string what;
  Rect world;
  Vec3 standAt;
};

/// A part of the play screen drawn over the level, in screen pixels.
struct Zone {
  std::string name;
  Rect screen;
};

/// Hidden: the zone covers the thing's middle, or a third of it. A thumb on a move button may
/// cover the player's toes; it must not cover the player, a stone to land on or a flag.
bool Hides(const Rect& zone, const Rect& thing) {
  if (zone.Contains(thing.center())) return true;
  float w = std::min(zone.xMax(), thing.xMax()) - std::max(zone.x, thing.x);
  float h = std::min(zone.yMax(), thing.yMax()) - std::max(zone.y, thing.y);
  if (w <= 0 || h <= 0) return false;
  return w * h * 3 >= thing.width * thing.height;
}

std::string Path(const platform::GameObject* o, const platform::GameObject* root) {
  std::string path = o->name();
  for (const platform::GameObject* p = o->parent(); p && p != root; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

std::string Describe(const Rect& r) {
  char text[96];
  std::snprintf(
      text, sizeof text, "x %.2f..%.2f, y %.2f..%.2f", static_cast<double>(r.x), static_cast<double>(r.xMax()),
      static_cast<double>(r.y), static_cast<double>(r.yMax()));
  return text;
}

class LevelScreenZones : public ::testing::TestWithParam<Aspect> {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("trickfall-zones-" + std::to_string(::getpid()) + "-" + GetParam().name[0]);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    rt.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }

  /// A fresh game at the aspect's screen size, as a replay of the level check gets it.
  void StartGame() {
    rt.reset();
    fs::remove(dir_ / "settings.db");
    platform::RuntimeOptions o;
    o.headless = true;
    o.debug = true; // replays read log lines
    o.drawEveryFrame = false;
    o.settingsFile = (dir_ / "settings.db").string();
    o.screenWidth = GetParam().width;
    o.screenHeight = GetParam().height;
    rt = std::make_unique<platform::Runtime>(o);
    GameTypes::Register(rt->types());
    auto loaded = rt->sceneLoader().LoadScene("Main");
    ASSERT_TRUE(loaded.ok()) << loaded.error;
    rt->Frame(1.0f / 30.0f);
  }

  std::vector<std::string> ExistingLevels() {
    std::vector<std::string> names;
    GameCtrl* ctrl = GameCtrl::Instance();
    for (int chapter = 1; chapter <= 5; ++chapter)
      for (const LevelData& level : *ctrl->GetChapterLevelBDList(chapter))
        if (level.levelName != "Level_Template" && rt->resources().Resolve("Level/" + level.levelName, ".json").ok())
          names.push_back(level.levelName);
    return names;
  }

  std::vector<Zone> Zones() {
    PlayPanel* play = GameCtrl::Instance()->playPanel.Get();
    std::vector<Zone> zones;
    // Where the touch buttons are whether or not this screen shows them yet; the handle button
    // only where the level asks for it.
    auto add = [&](const char* name, platform::Component* c) {
      if (!c) return;
      if (auto* rect = c->GetComponent<platform::RectTransform>()) zones.push_back({name, rect->GetScreenRect()});
    };
    add("the left button", play->leftButton.Get());
    add("the right button", play->rightButton.Get());
    add("the jump button", play->jumpButton.Get());
    if (auto* handle = play->handleButton.Get(); handle && handle->gameObject()->activeSelf())
      add("the handle button", handle);
    add("the hint button", play->tipButton.Get());
    add("the pause button", play->pauseButton.Get());
    if (platform::Text* label = play->levelIdText.Get())
      add("the level label", label->gameObject()->parent()->GetComponent<platform::RectTransform>());
    return zones;
  }

  bool SpriteRect(const platform::SpriteRenderer& s, Rect& out) {
    int w = 0, h = 0;
    if (s.sprite.path.empty() || !platform::Renderer::Find()->NativeSize(s.sprite.path, w, h)) return false;
    Vec3 scale = s.gameObject()->lossyScale();
    float ww = w / s.pixelsPerUnit * std::fabs(scale.x), wh = h / s.pixelsPerUnit * std::fabs(scale.y);
    float px = (s.flipX != (scale.x < 0)) ? 1 - s.pivot.x : s.pivot.x;
    float py = (s.flipY != (scale.y < 0)) ? 1 - s.pivot.y : s.pivot.y;
    Vec3 at = s.gameObject()->position();
    out = {at.x - px * ww, at.y - py * wh, ww, wh};
    return true;
  }

  std::vector<Thing> Things(GameLevel& level) {
    std::vector<Thing> things;
    Vec3 start = level.GetStartPos();
    things.push_back({"the start (the player standing there)", {start.x - 0.4f, start.y, 0.8f, 1.0f}, start});
    if (auto* flag = GameCtrl::Instance()->curTarget.Get()) {
      Rect r;
      if (auto* s = flag->GetComponent<platform::SpriteRenderer>(); s && SpriteRect(*s, r))
        things.push_back({"the goal flag", r, flag->gameObject()->position()});
    }
    const platform::GameObject* root = level.gameObject();
    for (auto* s : root->GetComponentsInChildren<platform::SpriteRenderer>()) {
      Rect r;
      if (IsTellArt(s->sprite.path) && SpriteRect(*s, r))
        things.push_back({Path(s->gameObject(), root) + " (" + s->sprite.path + ")", r, {r.center().x, r.y, 0}});
    }
    for (auto* map : root->GetComponentsInChildren<platform::Tilemap>()) {
      Vec3 corner = map->gameObject()->position();
      for (int row = 0; row < map->height(); ++row)
        for (int col = 0; col < map->width(); ++col) {
          const platform::TilePaletteEntry* tile = map->TileAt(col, row);
          if (!tile || !IsTellArt(tile->sprite.path)) continue;
          float x = corner.x + col * map->tileSize, y = corner.y + (map->height() - 1 - row) * map->tileSize;
          things.push_back(
              {Path(map->gameObject(), root) + " tile (" + std::to_string(col) + ", " + std::to_string(row) + ") (" +
                   tile->sprite.path + ")",
               {x, y, map->tileSize, map->tileSize},
               {x + map->tileSize / 2, y + map->tileSize, 0}});
        }
    }
    return things;
  }

  /// Puts the view where it is with the player's feet at `at`.
  void ViewFrom(Vec3 at) {
    GameCtrl* ctrl = GameCtrl::Instance();
    ctrl->curUnit->gameObject()->SetPosition(at);
    if (auto* follow = ctrl->followCamera.Get(); follow && follow->enabled()) follow->Snap();
  }

  Rect OnScreen(const Rect& world) {
    platform::Camera* cam = platform::Camera::main();
    Vec3 a = cam->WorldToScreenPoint({world.x, world.y, 0});
    Vec3 b = cam->WorldToScreenPoint({world.xMax(), world.yMax(), 0});
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
  }

  /// Notes each thing that `wanted` picks and a zone hides in the current view, once per level,
  /// thing and view.
  template <class Pick>
  void CheckView(const std::string& level, const std::string& view, const std::vector<Thing>& things, Pick wanted) {
    const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
    for (const Thing& t : things) {
      if (!wanted(t)) continue;
      Rect r = OnScreen(t.world);
      if (!r.Overlaps(screen)) continue;
      for (const Zone& z : zones_) {
        std::string fault =
            level + " at " + GetParam().name + ", " + view + ": " + t.what + " at " + Describe(t.world) + " is under " +
            z.name;
        if (Hides(z.screen, r) && std::find(faults_.begin(), faults_.end(), fault) == faults_.end())
          faults_.push_back(fault);
      }
    }
  }

  /// Plays the level's winning run and checks, after each frame, what lies up to a long jump
  /// ahead of the player: what a player reaching it has to see.
  void CheckWinningRun(const std::string& level) {
    fs::path file = fs::path(TRICKFALL_DATA_DIR) / ".." / "tests" / "levels" / level / "win.json";
    if (!fs::exists(file)) return;
    GameLevel* root = GameCtrl::Instance()->curGameLevel.Get();
    platform::GameObject* unit = GameCtrl::Instance()->curUnit->gameObject();
    platform::ReplayRunner runner(*rt);
    float lastX = unit->position().x, heading = 0;
    runner.SetFrameObserver([&](int frame) {
      Vec3 at = unit->position();
      if (std::fabs(at.x - lastX) > 0.01f) heading = at.x > lastX ? 1.0f : -1.0f;
      lastX = at.x;
      if (frame % 2 || !root) return;
      CheckView(level, "on the winning run", Things(*root), [&](const Thing& t) {
        float ahead = (t.world.center().x - at.x) * heading;
        return (heading == 0 || (ahead >= -0.5f && ahead <= kNear)) && std::fabs(t.world.center().x - at.x) <= kNear &&
               std::fabs(t.world.center().y - at.y) <= kNear;
      });
    });
    // The level check answers for the run itself; here it only moves the view.
    runner.RunFile(file.string());
  }

  static constexpr float kNear = 4; ///< about a full jump

  std::vector<Zone> zones_;
  std::vector<std::string> faults_;
  fs::path dir_;
  std::unique_ptr<platform::Runtime> rt;
};

TEST_P(LevelScreenZones, StartGoalAndTellsStayClearOfTheButtonsAndTheTopBar) {
  OutcomeCheck::Add();
  StartGame();
  const std::vector<std::string> levels = ExistingLevels();
  ASSERT_FALSE(levels.empty());
  auto all = [](const Thing&) { return true; };
  for (const std::string& name : levels) {
    StartGame();
    GameLevel* level = LevelLauncher::Launch(name) ? GameCtrl::Instance()->curGameLevel.Get() : nullptr;
    if (!level) {
      faults_.push_back(name + ": the level could not be set up");
      continue;
    }
    zones_ = Zones();
    ASSERT_GE(zones_.size(), 6u) << name << ": the play screen has lost buttons";
    const std::vector<Thing> things = Things(*level);
    ViewFrom(things.front().standAt);
    CheckView(name, "first screen", things, all);
    for (const Thing& t : things) {
      ViewFrom(t.standAt);
      CheckView(name, "standing there", things, [&](const Thing& other) { return &other == &t; });
    }
    // Afresh: the views above moved the player, and a run may change the camera's area.
    StartGame();
    if (LevelLauncher::Launch(name)) CheckWinningRun(name);
  }
  std::string report;
  for (const std::string& f : faults_) report += "\n  " + f;
  EXPECT_TRUE(faults_.empty()) << faults_.size() << " hidden:" << report;
}

INSTANTIATE_TEST_SUITE_P(Aspects, LevelScreenZones, ::testing::ValuesIn(kAspects), [](const auto& info) {
  return std::string(info.param.name).replace(std::string(info.param.name).find(':'), 1, "x");
});

} // namespace
