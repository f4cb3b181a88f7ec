/*
 * Measures the player's movement by replaying key presses in the full game. SetUp loads the main
 * scene, starts level 1 on the measuring track and attaches Track to the unit; Play() runs the
 * scripted steps, and the tests then read speed and jump height from the recorded positions. The
 * last test checks the win through stored settings and the result panel instead.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "core/GameCtrl.h"
#include "core/GameTypes.h"
#include "platform/RuntimeFixture.h"
#include "platform/object/SceneLoader.h"
#include "platform/replay/ReplayRunner.h"
#include "platform/settings/Settings.h"
#include "unit/UnitMovement.h"

namespace {

namespace fs = std::filesystem;

/// Records where its object has been, once per frame.
class Track : public platform::Component {
  TF_COMPONENT(Track)
public:
  std::vector<platform::Vec3> positions;
  void LateUpdate() override { positions.push_back(gameObject()->position()); }
};

const platform::TypeInfo& Track::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<Track>("Track", &Component::StaticType()).Build();
  return info;
}

/// The real game on a copy of the data folder whose first level is the measuring track.
class RealLevel : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    fs::path data = dir_ / "data";
    fs::copy(TRICKFALL_DATA_DIR, data, fs::copy_options::recursive);
    fs::create_directories(data / "Level");
    fs::copy_file(
        fs::path(TRICKFALL_TEST_DATA_DIR) / "MovementTrack.json", data / "Level/Level_C1_Guide1.json",
        fs::copy_options::overwrite_existing);
    o.dataDir = data.string();
    // The tests read positions and settings, not pixels, so drawing each frame is not needed.
    o.drawEveryFrame = false;
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    GameTypes::Register(rt->types());
    ASSERT_TRUE(rt->sceneLoader().LoadScene("Main").ok());
    Frames(1);
    GameCtrl::Instance()->LoadLevel(1, 1, [] {});
    unit = GameCtrl::Instance()->curUnit.Get();
    ASSERT_NE(unit, nullptr);
    // Added before any replay step runs, so the first entry is the unit's position before a jump
    // and serves as the ground height in Highest().
    track = unit->gameObject()->AddComponent<Track>();
  }
  platform::ReplayResult Play(const std::string& steps, int end) {
    // The steps are comma-separated JSON objects without the surrounding brackets, which are added
    // here.
    return platform::ReplayRunner(*rt).RunText(
        R"({"steps": [)" + steps + R"(], "end": )" + std::to_string(end) + "}", "movement replay");
  }
  float Highest() const {
    float top = track->positions.front().y;
    for (const auto& p : track->positions) top = std::max(top, p.y);
    return top - track->positions.front().y;
  }
  UnitMovement* unit = nullptr;
  Track* track = nullptr;
};

TEST_F(RealLevel, HoldingRightRunsAtEightUnitsPerSecond) {
  auto r = Play(
      R"({"frame": 1, "keyDown": "Right"},
                   {"frame": 20, "expect": "field", "path": "Unit", "type": "UnitMovement", "field": "m_MoveSpeed", "value": 8})",
      31);
  ASSERT_TRUE(r.ok) << r.reason;
  const auto& p = track->positions;
  // Frames 5 to 20: up to speed, and well before the goal.
  EXPECT_NEAR((p[20].x - p[5].x) / (15.0f / 30.0f), 8.0f, 0.05f);
}

TEST_F(RealLevel, FullJumpPeaksWhereTheFixedStepPutsIt) {
  // The key stays down until the replay ends, so an early release cannot cut the jump short.
  auto r = Play(R"({"frame": 5, "keyDown": "Space"}, {"frame": 60, "keyUp": "Space"})", 60);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_NEAR(Highest(), 2.57f, 0.05f);
}

TEST_F(RealLevel, TappedJumpHopsAboutOneUnit) {
  // Press and release fall in the same frame, which gives the shortest jump: about 1.2 units
  // against 2.57 for a held key.
  auto r = Play(R"({"frame": 5, "keyDown": "Space"}, {"frame": 5, "keyUp": "Space"})", 40);
  ASSERT_TRUE(r.ok) << r.reason;
  EXPECT_NEAR(Highest(), 1.2f, 0.05f);
}

TEST_F(RealLevel, TouchingTheGoalWinsAfterASecondAndRaisesTheChapter) {
  // At frame 40 nothing is stored yet and the setting reads 0; by frame 75, a little over a second
  // later, winning level 1 has stored 2.
  auto r = Play(
      R"({"frame": 1, "keyDown": "Right"},
                   {"frame": 40, "expect": "setting", "key": "Chapter1MaxLevel", "value": 0},
                   {"frame": 75, "expect": "setting", "key": "Chapter1MaxLevel", "value": 2},
                   {"frame": 75, "expect": "active", "path": "UIRootCanvas/ResultPanel/Root"})",
      75);
  ASSERT_TRUE(r.ok) << r.reason;
}

} // namespace
