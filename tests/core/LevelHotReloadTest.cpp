/*
 * Edits a level's file while the game is running on it and checks what the running scene then
 * holds. SetUp copies the data folder, loads the main scene and launches the level; Edit()
 * rewrites the file and runs frames until the game has looked. A good edit must replace the level,
 * and a broken one must leave it alone and report why.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "core/LevelHotReload.h"
#include "platform/RuntimeFixture.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneLoader.h"
#include "screens/LevelLauncher.h"
#include "unit/UnitMovement.h"

namespace {
namespace fs = std::filesystem;

/// The real game on a copy of the data folder, so a level's file can be edited while it runs.
class LevelHotReloadTest : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    // Works on a copy, so the edits never reach the real data folder.
    fs::copy(TRICKFALL_DATA_DIR, dir_ / "data", fs::copy_options::recursive);
    o.dataDir = (dir_ / "data").string();
    o.debug = true;
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameTypes::Register(rt->types());
    ASSERT_TRUE(rt->sceneLoader().LoadScene("Main").ok());
    Frames(1);
    ASSERT_TRUE(LevelLauncher::Launch("Level_C1_Guide1"));
    Frames(30);
  }
  fs::path LevelFile() const { return dir_ / "data" / "Level" / "Level_C1_Guide1.json"; }
  /// Rewrites the level's file (a second later, so its time surely changes) and lets the game look.
  void Edit(const std::string& text) {
    std::ofstream(LevelFile(), std::ios::trunc) << text;
    fs::last_write_time(LevelFile(), fs::last_write_time(LevelFile()) + std::chrono::seconds(1));
    Frames(30);
  }
  std::string Original() const {
    std::ifstream in(LevelFile());
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
};

TEST_F(LevelHotReloadTest, AnEditedLevelReloadsAndABrokenOneLeavesTheOldRunning) {
  std::string level = Original();
  size_t children = level.find("\"children\": [");
  ASSERT_NE(children, std::string::npos);
  // The searched text is 13 characters long, so the new object goes in right after the bracket as
  // first child. Its trailing comma needs at least one child to follow.
  level.insert(children + 13, R"({"name": "AddedWhileRunning", "position": [0, 3]},)");
  Edit(level);
  EXPECT_NE(scene().Find("Level_C1_Guide1/AddedWhileRunning"), nullptr) << "the new object is in the running level";
  auto* reload = scene().FindObjectOfType<LevelHotReload>();
  ASSERT_NE(reload, nullptr);
  EXPECT_TRUE(reload->lastError.empty());

  // The text is cut off inside the array and cannot parse. The object added by the first edit must
  // still be found, which shows that the running level was not torn down first.
  Edit("{\"name\": \"Level_C1_Guide1\", \"children\": [");
  EXPECT_NE(scene().Find("Level_C1_Guide1/AddedWhileRunning"), nullptr) << "the old level keeps running";
  EXPECT_NE(reload->lastError.find("Level/Level_C1_Guide1.json: line 1"), std::string::npos) << reload->lastError;
  EXPECT_TRUE(GameCtrl::Instance()->curUnit->gameObject()->activeInHierarchy());
}

} // namespace
