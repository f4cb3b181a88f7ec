#pragma once
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ads/AdsTypes.h"
#include "audio/AudioTypes.h"
#include "audio/SoundManager.h"
#include "core/CoreTypes.h"
#include "core/GameCamera.h"
#include "core/GameCtrl.h"
#include "core/LevelCatalogue.h"
#include "core/Main.h"
#include "core/Target.h"
#include "platform/RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Camera.h"
#include "platform/settings/Settings.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "screens/ChapterPanel.h"
#include "screens/LevelPanel.h"
#include "screens/LoadingPanel.h"
#include "screens/PausePanel.h"
#include "screens/PlayPanel.h"
#include "screens/ResultPanel.h"
#include "screens/ScreensTypes.h"
#include "screens/StartPanel.h"
#include "screens/StoryPanel.h"
#include "screens/TipPanel.h"
#include "ui/ButtonPress.h"
#include "ui/UIManager.h"
#include "ui/UiTypes.h"
#include "unit/UnitMovement.h"
#include "unit/UnitTypes.h"

/// The main scene in small: a root canvas with the nine real screens, the controller wired to
/// them, the sound manager, a camera, the player unit and the goal. Levels are stand-ins of the
/// catalogue's names (a start and a goal root), so the screens are tested apart from level design.
class ScreensFixture : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    o.language = "English";
    namespace fs = std::filesystem;
    fs::path data = dir_ / "data";
    fs::create_directories(data / "Level");
    // A copy, not links: resources that resolve outside the data folder are refused.
    for (const char* folder : {"Art", "Config", "Localization", "Prefabs", "Sound", "UI"})
      fs::copy(fs::path(TRICKFALL_DATA_DIR) / folder, data / folder, fs::copy_options::recursive);
    o.dataDir = data.string();
  }

  void SetUp() override {
    RuntimeFixture::SetUp();
    WriteStandInLevels();
    CoreTypes::Register(rt->types());
    AudioTypes::Register(rt->types());
    UiTypes::Register(rt->types());
    AdsTypes::Register(rt->types());
    UnitTypes::Register(rt->types());
    ScreensTypes::Register(rt->types());
    platform::Log::StartCapture();
    BuildMainScene();
  }
  void TearDown() override {
    platform::Log::StopCapture();
    RuntimeFixture::TearDown();
  }

  /// A stand-in for each level of the catalogue the game reads.
  void WriteStandInLevels() {
    auto catalogue = LevelCatalogue::Load();
    ASSERT_TRUE(catalogue.ok()) << catalogue.error;
    for (const auto& chapter : catalogue.value.chapters)
      for (const std::string& name : chapter)
        std::ofstream(dir_ / "data" / "Level" / (name + ".json"))
            << R"({"name": ")" << name
            << R"(", "components": [{"type": "GameLevel", "posStart": "Start", "targetRoot": "Goal"}],)"
            << R"( "children": [{"name": "Start", "position": [-5, 0]}, {"name": "Goal", "position": [5, 0]}]})";
  }

  void BuildMainScene() {
    platform::GameObject* cam = scene().CreateObject("Main Camera");
    cam->SetLocalPosition({0, 0, -10});
    auto* camera = cam->AddComponent<platform::Camera>();
    cam->AddComponent<GameCamera>()->curCamera = platform::Ref<platform::Camera>(camera);
    // A debug build: the log, which the tests read, stays on.
    scene().CreateObject("Main")->AddComponent<Main>()->isDebug = true;
    sound = scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
    canvas = scene().CreateObject("UIRootCanvas");
    canvas->AddComponent<platform::RectTransform>();
    canvas->AddComponent<platform::Canvas>();
    canvas->AddComponent<UIManager>()->canvasScaler =
        platform::Ref<platform::CanvasScaler>(canvas->AddComponent<platform::CanvasScaler>());
    ctrl = scene().CreateObject("GameCtrl")->AddComponent<GameCtrl>();
    ctrl->startPanel = Screen<StartPanel>("StartPanel");
    ctrl->storyPanel = Screen<StoryPanel>("StoryPanel");
    ctrl->chapterPanel = Screen<ChapterPanel>("ChapterPanel");
    ctrl->levelPanel = Screen<LevelPanel>("LevelPanel");
    ctrl->playPanel = Screen<PlayPanel>("PlayPanel");
    ctrl->pausePanel = Screen<PausePanel>("PausePanel");
    ctrl->resultPanel = Screen<ResultPanel>("ResultPanel");
    ctrl->tipPanel = Screen<TipPanel>("TipPanel");
    ctrl->loadingPanel = Screen<LoadingPanel>("LoadingPanel");
    auto unit = rt->resources().LoadTemplate("Prefabs/Unit");
    ASSERT_TRUE(unit.ok()) << unit.error;
    ctrl->curUnit =
        platform::Ref<UnitMovement>(scene().Instantiate(*unit.value)->GetComponentInChildren<UnitMovement>(true));
    ASSERT_TRUE(ctrl->curUnit);
    ctrl->curTarget = platform::Ref<Target>(scene().CreateObject("Target")->AddComponent<Target>());
    Frames(1);
  }

  template <class T>
  T* Screen(const std::string& name) {
    auto tmpl = rt->resources().LoadTemplate("UI/Screens/" + name);
    EXPECT_TRUE(tmpl.ok()) << tmpl.error;
    if (!tmpl.ok()) return nullptr;
    return scene().Instantiate(*tmpl.value, canvas)->GetComponent<T>();
  }

  platform::Input& input() { return *rt->GetService<platform::Input>(); }
  platform::Settings& settings() { return rt->settings(); }

  /// Presses and releases a finger at the middle of an element on the screen: only what a player
  /// could actually reach gets the click.
  void Tap(platform::Component* element) {
    ASSERT_NE(element, nullptr);
    platform::Vec2 at = element->GetComponent<platform::RectTransform>()->GetScreenRect().center();
    input().InjectPointer(0, at, true);
    Frames(1);
    input().InjectPointer(0, at, false);
    Frames(1);
  }
  static bool Visible(const platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
  static bool Visible(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
  /// Lines written since the last call, then forgets them.
  std::vector<std::string> Lines() {
    auto lines = platform::Log::Captured();
    platform::Log::ClearCaptured();
    return lines;
  }
  static bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
  }

  platform::GameObject* canvas = nullptr;
  SoundManager* sound = nullptr;
  GameCtrl* ctrl = nullptr;
};
