#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "audio/SoundManager.h"
#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/audio/AudioSource.h"
#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneLoader.h"
#include "platform/replay/ReplayRunner.h"
#include "screens/LevelLauncher.h"
#include "screens/OutcomeCheck.h"
#include "unit/UnitMovement.h"

// The sandbox level (tests/unit/data/Sandbox.json) holds every trap and mechanic template in
// walled sections; each script under tests/unit/data/sandbox/ names its section at the top
// (a first line "// section: Pipes/StartUp" places the player's feet there) and sets off one template.

namespace {

namespace fs = std::filesystem;

const fs::path kData = TRICKFALL_TEST_DATA_DIR;

/// Writes "sound <clip>" to the log when a channel starts a clip, so scripts can check sounds.
class SoundLog : public platform::Component {
  TF_COMPONENT(SoundLog)
public:
  void LateUpdate() override {
    SoundManager* sounds = SoundManager::Instance();
    if (!sounds) return;
    playing_.resize(sounds->audioChannels.size());
    for (size_t i = 0; i < sounds->audioChannels.size(); ++i) {
      const platform::AudioSource* c = sounds->audioChannels[i].Get();
      std::string now = c && c->isPlaying() ? c->clip.path : std::string();
      if (!now.empty() && now != playing_[i]) platform::Log::Info("sound " + now.substr(now.rfind('/') + 1));
      playing_[i] = now;
    }
  }

private:
  std::vector<std::string> playing_;
};

const platform::TypeInfo& SoundLog::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<SoundLog>("SoundLog", &Component::StaticType()).Build();
  return info;
}

platform::GameObject* Find(std::string_view path) {
  platform::Scene& scene = platform::Runtime::Current().scene();
  size_t slash = path.find('/');
  for (int i = 0; i < scene.rootCount(); ++i) {
    platform::GameObject* root = scene.GetRoot(i);
    if (root->destroyed() || root->name() != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return root;
    if (platform::GameObject* found = root->FindChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

/// Where a script puts the player: its "// section: " line, a path under the sandbox's root.
std::string SectionOf(const fs::path& script) {
  std::ifstream in(script);
  std::string line;
  const std::string key = "// section: ";
  while (std::getline(in, line))
    if (line.rfind(key, 0) == 0) return line.substr(key.size());
  return "";
}

std::vector<std::string> Scripts() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(kData / "sandbox"))
    if (e.path().extension() == ".json") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

/// The real game on a copy of the data folder, the sandbox standing in for the first level.
class Sandbox : public RuntimeFixture, public ::testing::WithParamInterface<std::string> {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    fs::path data = dir_ / "data";
    fs::copy(TRICKFALL_DATA_DIR, data, fs::copy_options::recursive);
    fs::copy_file(kData / "Sandbox.json", data / "Level/Level_C1_Guide1.json", fs::copy_options::overwrite_existing);
    o.dataDir = data.string();
    o.drawEveryFrame = false;
    o.debug = true; // scripts read log lines
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameTypes::Register(rt->types());
    OutcomeCheck::Add();
    ASSERT_TRUE(rt->sceneLoader().LoadScene("Main").ok());
    Frames(1);
    ASSERT_TRUE(LevelLauncher::Launch("Level_C1_Guide1")); // the sandbox, in level 1's place
    ASSERT_NE(GameCtrl::Instance()->curUnit.Get(), nullptr);
    scene().CreateObject("SoundLog")->AddComponent<SoundLog>();
  }
  /// Puts the player's feet at the section's marker.
  void PlaceAt(const std::string& section) {
    platform::GameObject* mark = Find("Sandbox/" + section);
    ASSERT_NE(mark, nullptr) << "no section \"" << section << "\"";
    GameCtrl::Instance()->curUnit->gameObject()->SetPosition(mark->position());
  }
};

TEST_P(Sandbox, ScriptSetsOffItsTemplate) {
  fs::path script = kData / "sandbox" / (GetParam() + ".json");
  std::string section = SectionOf(script);
  ASSERT_FALSE(section.empty()) << script << " names no section";
  PlaceAt(section);
  auto r = platform::ReplayRunner(*rt).RunFile(script.string());
  EXPECT_TRUE(r.ok) << script.filename().string() << ": frame " << r.frame << ": " << r.reason;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Sandbox, ::testing::ValuesIn(Scripts()),
    [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(SandboxLevel, UsesEveryTrapAndMechanicTemplate) {
  std::ifstream in(kData / "Sandbox.json");
  std::stringstream level;
  level << in.rdbuf();
  int templates = 0;
  for (const char* folder : {"Traps", "Mechanics"}) {
    for (const auto& e : fs::directory_iterator(fs::path(TRICKFALL_DATA_DIR) / "Prefabs" / folder)) {
      std::string name = std::string("\"Prefabs/") + folder + "/" + e.path().stem().string() + "\"";
      EXPECT_NE(level.str().find(name), std::string::npos) << name << " is not in the sandbox";
      ++templates;
    }
  }
  EXPECT_GE(templates, 32);
}

} // namespace
