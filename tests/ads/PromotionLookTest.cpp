/*
 * Shows the rewarded promotion over the real tip screen and judges it by pixels: one near a corner
 * before and after for the dimming, one on the card for its colour. The host's own network is
 * used, because the test installs none.
 */
#include <chrono>
#include <filesystem>
#include <thread>

#include "AdsFixture.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "core/Main.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "screens/ScreensTypes.h"
#include "scripting/ScriptingTypes.h"
#include "ui/UiTypes.h"
#include "unit/UnitTypes.h"

/// The rewarded video of the desktop network over the tip screen, the way a player meets it.
class PromotionLookTest : public AdsFixture {
protected:
  void Configure(platform::RuntimeOptions& o) override { o.language = "ChineseSimplified"; }
};

TEST_F(PromotionLookTest, TheRewardedVideoDimsTheSceneUnderACardOfOneOfOurTitles) {
  // The sections' types go in first, so that the scene and prefab loaded below can find their
  // components.
  for (auto reg :
       {&CoreTypes::Register, &AudioTypes::Register, &UnitTypes::Register, &UiTypes::Register, &ScreensTypes::Register,
        &ScriptingTypes::Register})
    reg(rt->types());
  auto scene = rt->sceneLoader().LoadScene("ScreensSheetTip");
  ASSERT_TRUE(scene.ok()) << scene.error;
  // The local `scene` is the load result and hides the fixture's method, hence `this->`.
  platform::GameObject* root = this->scene().CreateObject("Main");
  // Main is added while its object is inactive, so the config path is set before it becomes
  // active.
  root->SetActive(false);
  root->AddComponent<Main>()->buildConfig.path = "Config/Build";
  root->SetActive(true);
  auto prefab = rt->resources().LoadTemplate("Prefabs/Managers/SDKManager");
  ASSERT_TRUE(prefab.ok()) << prefab.error;
  auto* manager = this->scene().Instantiate(*prefab.value)->GetComponent<SDKManager>();
  Frames(3);
  auto* renderer = rt->GetService<platform::Renderer>();
  int w = platform::Screen::width(), h = platform::Screen::height();
  platform::Color before = renderer->ReadPixel(20, h - 20);

  manager->LoadRewardVideo();
  // Waits at least 2 s of real time, 400 rounds of 5 ms, before giving up.
  for (int i = 0; i < 400 && !GdtSDK::Instance()->IsRewardVideoReady(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    Frames(1);
  }
  ASSERT_TRUE(GdtSDK::Instance()->IsRewardVideoReady());
  manager->ShowRewardVideo([] {});
  // 45 frames are 1.5 s, well inside the five seconds, so the promotion is still up for the
  // capture.
  rt->Run(45, 1.0f / 30);

  auto shot = std::filesystem::temp_directory_path() / "trickfall-rewarded-promotion.png";
  ASSERT_TRUE(renderer->CaptureScreen(shot.string()));
  std::cout << "rewarded promotion: " << shot.string() << "\n";
  platform::Color dimmed = renderer->ReadPixel(20, h - 20);
  EXPECT_LT(dimmed.r + dimmed.g + dimmed.b, (before.r + before.g + before.b) * 0.5f) << "the scene is dimmed";
  platform::Color card = renderer->ReadPixel(w / 2 + 150, h / 2 - 60);
  EXPECT_NEAR(card.r, 1.0f, 0.02f);
  EXPECT_NEAR(card.b, 0xE7 / 255.0f, 0.03f) << "the card is the panel's cream";
}
