#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "audio/SoundManager.h"
#include "core/CoreTypes.h"
#include "core/GameCtrl.h"
#include "platform/RuntimeFixture.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "scripting/ScriptingTypes.h"
#include "unit/UnitTypes.h"

/// A headless runtime whose data folder holds the project's configuration and sounds plus the
/// level fixtures of tests/scripting/data, with the game's types registered.
class ScriptingFixture : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    namespace fs = std::filesystem;
    fs::path assets(TRICKFALL_DATA_DIR);
    fs::path data = dir_ / "data";
    fs::create_directories(data);
    fs::copy(assets / "Config", data / "Config", fs::copy_options::recursive);
    fs::copy(assets / "Sound", data / "Sound", fs::copy_options::recursive);
    fs::copy(assets.parent_path() / "tests/scripting/data", data, fs::copy_options::recursive);
    o.dataDir = data.string();
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    CoreTypes::Register(rt->types());
    UnitTypes::Register(rt->types());
    ScriptingTypes::Register(rt->types());
    platform::Log::StartCapture();
  }
  void TearDown() override {
    platform::Log::StopCapture();
    RuntimeFixture::TearDown();
  }

  /// Instantiates "Level/<name>" through the real loader; fails the test on a load error.
  platform::GameObject* LoadLevel(const std::string& name) {
    auto tmpl = rt->resources().LoadTemplate("Level/" + name);
    EXPECT_TRUE(tmpl.ok()) << tmpl.error;
    if (!tmpl.ok()) return nullptr;
    return scene().Instantiate(*tmpl.value);
  }
  platform::GameObject* Find(platform::GameObject* root, const std::string& path) {
    platform::GameObject* o = root->FindChild(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
  }
  template <class T>
  T* Get(platform::GameObject* root, const std::string& path) {
    platform::GameObject* o = Find(root, path);
    return o ? o->GetComponent<T>() : nullptr;
  }
  /// A game controller (started, so its state is Menu) and a sound manager in the scene.
  GameCtrl* MakeGame() {
    scene().CreateObject("SoundManager")->AddComponent<SoundManager>();
    GameCtrl* game = scene().CreateObject("GameCtrl")->AddComponent<GameCtrl>();
    Frames(1);
    return game;
  }
  /// The effect channels whose clip is "Sound/<name>" and that are playing.
  int Playing(const std::string& name) {
    int n = 0;
    for (const auto& c : SoundManager::Instance()->audioChannels)
      if (c && c->isPlaying() && c->clip.path == "Sound/" + name) ++n;
    return n;
  }
  /// Runs frames until `seconds` of game time have passed.
  void Seconds(float seconds) { Frames(static_cast<int>(seconds * 30 + 0.5f)); }
};
