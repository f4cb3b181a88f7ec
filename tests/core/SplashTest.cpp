/*
 * Follows the opening of the game, from a clip playing on a VideoPlayer through the report of its
 * end to the loading of the main scene. The fixture builds a small data folder with the real logo
 * clip and a bare main scene, and counts the end reports. One report is expected whether the clip
 * runs out, is skipped or cannot be read, because the change of scene depends on it; stopping the
 * player gives none. Time is counted in game frames, not by the clock.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/CoreTypes.h"
#include "core/LogoPanel.h"
#include "core/SplashVideo.h"
#include "platform/RuntimeFixture.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/video/VideoClip.h"
#include "platform/video/VideoPlayer.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kLogo = "Video/TrickfallLogo";
constexpr int kLogoFrames = 39;
constexpr double kLogoLength = 2.6; // 39 frames at 15 fps
// 2.6 seconds times 30 frames.
constexpr int kLogoGameFrames = 78; // at 30 frames a second

/// A data folder with the logo clip and a stand-in main scene, and a counter of end reports.
class Splash : public RuntimeFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override {
    fs::path data = dir_ / "data";
    fs::create_directories(data / "Config");
    fs::create_directories(data / "Scenes");
    fs::create_directories(data / "Video");
    for (const char* file : {"Config/Layers.json", "Config/SortingLayers.json", "Video/TrickfallLogo.gif"})
      fs::copy_file(fs::path(TRICKFALL_DATA_DIR) / file, data / file, fs::copy_options::overwrite_existing);
    std::ofstream(data / "Scenes/Main.json") << R"({"name": "Main", "children": [{"name": "MainMarker"}]})";
    o.dataDir = data.string();
  }
  void SetUp() override {
    RuntimeFixture::SetUp();
    CoreTypes::Register(rt->types());
  }
  // The url has no file extension; the player looks for a .gif. With playOnAwake false, the test
  // has to call Play itself.
  platform::VideoPlayer* Player(const std::string& url, bool playOnAwake = true) {
    auto* p = scene().CreateObject("Video")->AddComponent<platform::VideoPlayer>();
    p->url.path = url;
    p->playOnAwake = playOnAwake;
    p->loopPointReached.AddListener(platform::ListenerKey{}, [this] { ++ends; });
    return p;
  }
  // The player is given no url and does not start by itself, so choosing and starting the clip is
  // left to SplashVideo. The ends counter is not connected here.
  SplashVideo* SplashOn(const std::string& videoUrl) {
    auto* o = scene().CreateObject("SplashVideo");
    o->AddComponent<platform::VideoPlayer>()->playOnAwake = false;
    auto* s = o->AddComponent<SplashVideo>();
    s->videoUrl = videoUrl;
    s->mainScene = "Main";
    return s;
  }
  // The marker shows that the scene's contents are there, not just its name.
  bool InMain() { return scene().name() == "Main" && scene().Find("MainMarker") != nullptr; }
  int ends = 0;
};

TEST_F(Splash, TheCommittedClipDecodes) {
  auto clip = platform::VideoClip::Load((fs::path(TRICKFALL_DATA_DIR) / "Video/TrickfallLogo.gif").string());
  ASSERT_TRUE(clip.ok()) << clip.error;
  EXPECT_EQ(clip.value->frameCount(), kLogoFrames);
  EXPECT_EQ(clip.value->width(), 640);
  EXPECT_EQ(clip.value->height(), 360);
  EXPECT_NEAR(clip.value->length(), kLogoLength, 1e-9);
  EXPECT_EQ(clip.value->FrameAt(0), 0);
  // One second at 15 frames a second is frame 15. A time past the end, such as 99, stays on the
  // last frame, 38.
  EXPECT_EQ(clip.value->FrameAt(1.0), 15);
  EXPECT_EQ(clip.value->FrameAt(99), kLogoFrames - 1);
  EXPECT_LT(fs::file_size(fs::path(TRICKFALL_DATA_DIR) / "Video/TrickfallLogo.gif"), 1u << 20);
}

TEST_F(Splash, TheEndIsReportedOnceAfterTheClipsLengthOfGameTime) {
  auto* p = Player(kLogo);
  // After 77 frames the clip still runs and the 78th ends it. The 30 frames further down show that
  // the report is not repeated.
  Frames(kLogoGameFrames - 1);
  EXPECT_TRUE(p->isPlaying());
  EXPECT_EQ(ends, 0);
  Frames(1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(ends, 1);
  Frames(30);
  EXPECT_EQ(ends, 1);
}

bool White(platform::Color c) { return c.r > 0.97f && c.g > 0.97f && c.b > 0.97f; }

TEST_F(Splash, TheClipFillsATallScreenByCroppingItsSidesAndStaysAfterTheEnd) {
  // To fill 750 rows the clip is scaled by 750 / 360, which makes it about 1333 pixels wide. Some
  // 417 are cut off on each side of the 500 shown.
  platform::Screen::SetSize(500, 750);
  Player(kLogo);
  Frames(1);
  auto* renderer = rt->GetService<platform::Renderer>();
  ASSERT_NE(renderer, nullptr);
  EXPECT_TRUE(White(renderer->ReadPixel(250, 375))) << "the first frame is white";
  // Runs five frames past the end, so the pixels read below come from the picture that stays.
  Frames(kLogoGameFrames + 5);
  // 360 clip rows over 750 screen rows: the 430-pixel banner is wider than the screen, so it
  // reaches both edges at the height of the name (clip row 200).
  int y = static_cast<int>(750 / 2.0 - (200 - 180) * 750 / 360.0);
  // Row 200 lies below the clip's middle and y counts upwards, so the offset is subtracted: 375 -
  // 41.7 gives 333.
  EXPECT_FALSE(White(renderer->ReadPixel(0, y)));
  EXPECT_FALSE(White(renderer->ReadPixel(499, y)));
  EXPECT_TRUE(White(renderer->ReadPixel(250, 745))) << "above the player";
}

TEST_F(Splash, ATouchSkipsTheClipAndIsTakenFromTheWorld) {
  auto* p = Player(kLogo);
  Frames(10);
  platform::Input::Instance()->InjectPointer(1, {400, 300}, true);
  Frames(1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(ends, 1);
  ASSERT_EQ(platform::Input::pointers().size(), 1u);
  EXPECT_TRUE(platform::Input::pointers()[0].takenByUI);
  platform::Input::Instance()->InjectPointer(1, {400, 300}, false);
  // Waits a whole clip length after the skip, to show that the natural end is not reported as
  // well.
  Frames(kLogoGameFrames);
  EXPECT_EQ(ends, 1);
}

TEST_F(Splash, PlayStartsTheClipAgainAndStopReportsNothing) {
  auto* p = Player(kLogo);
  Frames(30);
  p->Play();
  EXPECT_EQ(p->time(), 0);
  // 30 and 77 frames make 107, well past the clip's 78, so no report means that Play really went
  // back to the start.
  Frames(kLogoGameFrames - 1);
  EXPECT_EQ(ends, 0);
  p->Stop();
  // The clip was one frame from its end when stopped; these frames would carry it past that point.
  Frames(5);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(ends, 0);
}

TEST_F(Splash, AMissingClipReportsTheEndAtOnceWithAnError) {
  platform::Log::StartCapture();
  auto* p = Player("Video/Missing", false);
  Frames(1);
  // No frame runs between this call and the checks, so the report has to come from within Play.
  p->Play();
  platform::Log::StopCapture();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(p->isPlaying());
  EXPECT_EQ(p->clip(), nullptr);
  bool named = false;
  for (const std::string& line : platform::Log::Captured())
    named = named || line.find("Video/Missing.gif") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(Splash, ABrokenClipReportsTheEndAtOnceWithAnError) {
  // The file exists and begins like a GIF, so this reaches the decoder, unlike the missing file
  // above.
  std::ofstream(dir_ / "data/Video/Broken.gif") << "GIF89a but nothing after";
  platform::Log::StartCapture();
  Player("Video/Broken");
  Frames(1);
  platform::Log::StopCapture();
  EXPECT_EQ(ends, 1);
  bool named = false;
  for (const std::string& line : platform::Log::Captured())
    named = named || line.find("Broken.gif") != std::string::npos;
  EXPECT_TRUE(named);
}

TEST_F(Splash, TheMainSceneLoadsWhenTheVideoEnds) {
  SplashOn(kLogo);
  Frames(kLogoGameFrames);
  EXPECT_FALSE(InMain());
  // The scene is not yet there when the clip's time is up; three frames are allowed for the
  // change.
  Frames(3);
  EXPECT_TRUE(InMain());
}

TEST_F(Splash, TheMainSceneLoadsWhenTheVideoIsSkipped) {
  SplashOn(kLogo);
  Frames(5);
  platform::Input::Instance()->InjectPointer(0, {10, 10}, true);
  Frames(4);
  EXPECT_TRUE(InMain());
}

TEST_F(Splash, AMissingVideoStillLeadsToTheMainScene) {
  platform::Log::StartCapture();
  SplashOn("Video/Missing");
  Frames(4);
  platform::Log::StopCapture();
  EXPECT_TRUE(InMain());
}

TEST_F(Splash, TheLogoLoadsTheNextSceneAfterItsTime) {
  auto* logo = scene().CreateObject("Logo")->AddComponent<LogoPanel>();
  logo->logoDurTime = 1;
  logo->NextScene = "Main";
  // One second is 30 frames, so the logo must still stand after 29. The four frames after that
  // cover the last one and the change of scene.
  Frames(29);
  EXPECT_FALSE(InMain());
  Frames(4);
  EXPECT_TRUE(InMain());
  EXPECT_EQ(scene().Find("Logo"), nullptr);
}

} // namespace
