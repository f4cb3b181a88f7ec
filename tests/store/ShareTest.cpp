/*
 * Checks sharing to the plug-in and the two ways of saving pictures. A fake SharePlugin records
 * the arguments of each share call, while captures are real PNG files whose headers are read back
 * from disk. Pictures appear only after a frame has run, so each test captures first, then runs a
 * frame, then looks at the file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>

#include "StoreFixture.h"
#include "core/Main.h"
#include "platform/input/Input.h"
#include "platform/render/Screen.h"
#include "store/ScreenShot.h"
#include "store/Share.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;

/// What a PNG file's header says.
struct PngHeader {
  int width = 0, height = 0, colourType = -1;
};

// Reads the first 26 bytes: an 8-byte signature, the IHDR chunk's length and type, then width at
// 16, height at 20 and colour type at 25. A missing or short file gives 0 by 0 with colour type
// -1, so the size checks fail.
PngHeader ReadPngHeader(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char b[26] = {};
  in.read(reinterpret_cast<char*>(b), sizeof b);
  // PNG numbers have the high byte first: 00 00 02 80 gives 2 * 256 + 128 = 640.
  auto be = [&](int at) { return (b[at] << 24) | (b[at + 1] << 16) | (b[at + 2] << 8) | b[at + 3]; };
  if (!in || b[1] != 'P' || b[12] != 'I') return {};
  return {be(16), be(20), b[25]};
}

class Sharing : public StoreFixture {
protected:
  void SetUp() override {
    StoreFixture::SetUp();
    platform::Screen::SetSize(640, 360);
    // The plug-in is defined before the component is created, since the component is expected to
    // have found it by the end of its first frame.
    rt->host().DefineStatic("com.tovu.share.SharePlugin", "share", [this](const std::vector<std::string>& a) {
      shared.push_back(a);
      return std::string();
    });
    share = scene().CreateObject("Share")->AddComponent<Share>();
    Frames(1);
  }
  Share* share = nullptr;
  std::vector<std::vector<std::string>> shared;
};

TEST_F(Sharing, TheShareGoesToThePlugInWithOrWithoutThePicture) {
  EXPECT_EQ(Share::instance(), share);
  EXPECT_EQ(share->imagePath, rt->host().PersistentDataPath() + "/TovuGame.png");
  EXPECT_TRUE(Log::WasWritten("sharePluginClass is not null"));
  share->CallShare("Trickfall", "好玩", "快来玩", false);
  share->CallShare("Trickfall", "好玩", "快来玩", true);
  ASSERT_EQ(shared.size(), 2u);
  EXPECT_EQ(shared[0], (std::vector<std::string>{"Trickfall", "好玩", "快来玩", ""}));
  EXPECT_EQ(shared[1], (std::vector<std::string>{"Trickfall", "好玩", "快来玩", share->imagePath}));
  EXPECT_FALSE(fs::exists(share->imagePath)) << "the path is sent before any capture";
  EXPECT_TRUE(Log::WasWritten("share call start : " + share->imagePath));
  EXPECT_TRUE(Log::WasWritten("share call end"));
}

TEST_F(Sharing, CapturesOverwriteTheOnePictureAtTheEndOfTheFrame) {
  share->ScreenShot();
  EXPECT_FALSE(fs::exists(share->imagePath)) << "written once the frame has been drawn";
  Frames(1);
  ASSERT_TRUE(fs::exists(share->imagePath));
  PngHeader first = ReadPngHeader(share->imagePath);
  EXPECT_EQ(first.width, 640);
  EXPECT_EQ(first.height, 360);
  EXPECT_EQ(first.colourType, 2) << "24-bit RGB";
  // A second size shows that the file was really replaced, and the count of one entry that no
  // other file was left beside it.
  platform::Screen::SetSize(320, 180);
  share->ScreenShot();
  Frames(1);
  EXPECT_EQ(ReadPngHeader(share->imagePath).width, 320);
  EXPECT_EQ(std::distance(fs::directory_iterator(rt->host().PersistentDataPath()), fs::directory_iterator{}), 1);
  EXPECT_TRUE(Log::WasWritten(rt->host().PersistentDataPath()));
}

TEST_F(Sharing, TheSKeyWritesNumberedScreenshotsInDebugBuildsOnly) {
  auto* tool = scene().CreateObject("ScreenShot")->AddComponent<ScreenShot>();
  tool->prefix = "shot_";
  Main* main = scene().CreateObject("Main")->AddComponent<Main>();
  main->isDebug = false;
  Frames(1);
  // The key is held for one frame and released for the next, so each call is a separate key press.
  auto press = [&] {
    platform::Input::Instance()->InjectKey("S", true);
    Frames(1);
    platform::Input::Instance()->InjectKey("S", false);
    Frames(1);
  };
  press();
  EXPECT_EQ(tool->i, 0) << "a player's S writes nothing";
  main->isDebug = true;
  press();
  press();
  // The names hold the prefix, the screen size and a counter that starts at 0 and rises with each
  // picture, so two presses leave it at 2.
  fs::path dir = rt->host().ScreenshotDirectory();
  EXPECT_EQ(ReadPngHeader(dir / "shot_None640X360_0.png").width, 640);
  EXPECT_EQ(ReadPngHeader(dir / "shot_None640X360_1.png").height, 360);
  EXPECT_EQ(tool->i, 2);
  EXPECT_TRUE(tool->gameObject()->dontDestroyOnLoad());
}

} // namespace
