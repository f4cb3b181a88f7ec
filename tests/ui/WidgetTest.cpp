/*
 * Checks the small UI components: hold and touch-down buttons, canvas and background fitting,
 * frame animations and the image shadow. Elements are built under the fixture's canvas with their
 * component on an image. Button tests then inject pointer events at the element's centre and step
 * frames, while the fitting tests change the static screen size and compare the results with
 * worked sizes.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/render/Screen.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "ui/BackgroundFitter.h"
#include "ui/ButtonDown.h"
#include "ui/ButtonPress.h"
#include "ui/ImageAnimation.h"
#include "ui/SpriteAnimation.h"
#include "ui/UGuiImageShadow.h"
#include "ui/UICanvasScaler.h"

namespace {

class Widgets : public UiFixture {
protected:
  void TearDown() override {
    // Restores the shared screen size even when a test ends early.
    platform::Screen::SetSize(1334, 750);
    UiFixture::TearDown();
  }
  /// A 200 × 200 image at the canvas centre carrying component T.
  template <class T>
  T* MakeElement(const char* name) {
    platform::GameObject* o = scene().CreateObject(name);
    o->SetParent(canvasObject, false);
    o->AddComponent<platform::RectTransform>()->sizeDelta = {200, 200};
    o->AddComponent<platform::Image>();
    return o->AddComponent<T>();
  }
  // Gives the centre in screen pixels, the units in which pointers are injected.
  platform::Vec2 Centre(platform::Component* c) {
    return c->GetComponent<platform::RectTransform>()->GetScreenRect().center();
  }
};

struct Counts {
  int down = 0, held = 0, exit = 0;
};

// The listeners keep a reference to n, so it must stay alive for as long as frames run with this
// button.
void Count(ButtonPress* button, Counts& n) {
  button->OnDownEvent.AddListener({}, [&n] { ++n.down; });
  button->m_voidEvent.AddListener({}, [&n] { ++n.held; });
  button->m_ExitEvent.AddListener({}, [&n] { ++n.exit; });
}

TEST_F(Widgets, HoldButtonFiresEveryFrameWhileHeldAndOnceOnRelease) {
  auto* button = MakeElement<ButtonPress>("Right");
  Counts n;
  Count(button, n);
  Frames(1);
  input()->InjectPointer(1, Centre(button), true);
  Frames(5);
  EXPECT_EQ(n.down, 1);
  // The frame that takes the press already counts, so 5 frames give 5 events; the frame that takes
  // the release adds none.
  EXPECT_EQ(n.held, 5);
  EXPECT_TRUE(button->IsPress());
  input()->InjectPointer(1, Centre(button), false);
  Frames(5);
  EXPECT_EQ(n.exit, 1);
  EXPECT_EQ(n.held, 5);
}

TEST_F(Widgets, HoldButtonStopsWhenTheFingerLeavesOrThePressIsCleared) {
  auto* button = MakeElement<ButtonPress>("Left");
  Counts n;
  Count(button, n);
  Frames(1);
  input()->InjectPointer(1, Centre(button), true);
  Frames(2);
  // The image is 200 wide and reaches 100 to each side of its centre, so this move takes the
  // finger well off it.
  input()->InjectPointerMove(1, Centre(button) + platform::Vec2{400, 0});
  Frames(3);
  EXPECT_EQ(n.exit, 1);
  EXPECT_EQ(n.held, 2);
  input()->InjectPointerMove(1, Centre(button));
  input()->InjectPointer(1, Centre(button), false);
  // Pointer 1 comes back and lifts, and pointer 2 presses. Only the new press holds: 2 earlier
  // events and 2 frames make 4.
  input()->InjectPointer(2, Centre(button), true);
  Frames(2);
  EXPECT_EQ(n.held, 4) << "a new press holds again";
  button->SetIsPress(false);
  int exits = n.exit;
  Frames(3);
  EXPECT_EQ(n.held, 4) << "clearing the press stops the per-frame event";
  EXPECT_EQ(n.exit, exits) << "clearing the press runs no exit event";
}

TEST_F(Widgets, TouchDownButtonFiresOnTheDownAndTracksTheUp) {
  auto* button = MakeElement<ButtonDown>("Jump");
  int fired = 0;
  button->onButtonDown.AddListener({}, [&] { ++fired; });
  Frames(1);
  platform::Log::StartCapture();
  input()->InjectPointer(3, Centre(button), true);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(button->isButtonDown);
  EXPECT_FALSE(button->isButtonUp);
  EXPECT_TRUE(platform::Log::WasWritten("OnPointerDown"));
  platform::Log::StopCapture();
  input()->InjectPointer(3, Centre(button), false);
  Frames(1);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(button->isButtonDown);
  EXPECT_TRUE(button->isButtonUp);
}

// A match of 0 follows the width and 1 the height. A long screen follows its short side: 1080 x
// 2400 gives 0 and 2400 x 1080 gives 1. Others follow the long side: 1536 x 2048 gives 1. The
// limit lies just above 16:9, as 1080 x 1920 (1.7778) is not long but 750 x 1334 (1.7787) is.
TEST_F(Widgets, CanvasMatchesTheShortSideOnlyOnLongScreens) {
  auto* fit = canvasObject->AddComponent<UICanvasScaler>();
  auto* scaler = canvasObject->GetComponent<platform::CanvasScaler>();
  struct Case {
    int w, h;
    float match;
  };
  const Case cases[] = {
      {1080, 2400, 0}, {1536, 2048, 1}, {2400, 1080, 1}, {2048, 1536, 0},
      {750, 1334, 0},  {1080, 1920, 1}, {1334, 750, 1}};
  for (const Case& c : cases) {
    platform::Screen::SetSize(c.w, c.h);
    // A value that no case expects, so that a result left over from the previous case cannot pass.
    scaler->matchWidthOrHeight = 0.5f;
    fit->SetCanvasScaler();
    EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.w << " x " << c.h;
  }
  platform::Screen::SetSize(900, 900);
  scaler->matchWidthOrHeight = 0.5f;
  fit->SetCanvasScaler();
  EXPECT_EQ(scaler->matchWidthOrHeight, 0.5f) << "a square screen keeps the configured match";
}

TEST_F(Widgets, BackgroundKeepsItsAspectOnEveryScreenShape) {
  // title_banner is 768 × 192 (4:1), win 512 × 512.
  struct Case {
    int w, h;
    const char* sprite;
    platform::Vec2 size, pivot;
  };
  // In portrait the banner spans the width: 750 / 4 = 187.5 high. In landscape the picture covers
  // the screen: the banner takes the height, 750 x 4 = 3000 wide, while the square one takes the
  // width, 1334, and hangs from the top edge because it is taller than the screen.
  const Case cases[] = {
      {750, 1334, "Art/UI/title_banner", {750, 187.5f}, {0.5f, 0.5f}},
      {1334, 750, "Art/UI/title_banner", {3000, 750}, {0.5f, 0.5f}},
      {1334, 750, "Art/UI/win", {1334, 1334}, {0.5f, 1}},
  };
  for (const Case& c : cases) {
    platform::Screen::SetSize(c.w, c.h);
    // With the reference equal to the screen the canvas scale is 1, so the expected sizes can be
    // written in screen pixels.
    manager->canvasScaler->referenceResolution = {static_cast<float>(c.w), static_cast<float>(c.h)};
    auto* fitter = MakeElement<BackgroundFitter>("Background");
    Frames(1);
    fitter->SetImageSize(c.sprite);
    auto* rect = fitter->GetComponent<platform::RectTransform>();
    EXPECT_NEAR(rect->sizeDelta.x, c.size.x, 0.5f) << c.sprite << " on " << c.w << " x " << c.h;
    EXPECT_NEAR(rect->sizeDelta.y, c.size.y, 0.5f) << c.sprite << " on " << c.w << " x " << c.h;
    EXPECT_EQ(rect->pivot, c.pivot);
    // The anchor sits at the same point as the pivot, so the picture stays centred or pinned to
    // the top.
    EXPECT_EQ(rect->anchorMin, c.pivot);
    scene().Destroy(fitter->gameObject());
  }
}

TEST_F(Widgets, AnimationsCycleTheirFramesAtTheirRate) {
  const std::vector<platform::ResourcePath> frames = {{"Art/Level/bomb_0"}, {"Art/Level/bomb_1"}, {"Art/Level/boom"}};
  auto* image = MakeElement<ImageAnimation>("Spark");
  image->sprites = frames;
  auto* sprite =
      scene()
          .CreateObject("Sheep")
          ->AddComponent<platform::SpriteRenderer>()
          ->gameObject()
          ->AddComponent<SpriteAnimation>();
  sprite->sprites = frames;
  std::vector<std::string> shownImage, shownSprite;
  for (int step = 0; step < 5; ++step) {
    // Samples fall on frames 1, 16, 31, 46 and 61. Each step advances by one picture, and the
    // fourth sample is back at the first.
    Frames(step == 0 ? 1 : 15); // 0.5 s per step after the first frame
    shownImage.push_back(image->mImage->sprite.path);
    shownSprite.push_back(sprite->sr->sprite.path);
  }
  const std::vector<std::string> expected = {
      "Art/Level/bomb_0", "Art/Level/bomb_1", "Art/Level/boom", "Art/Level/bomb_0", "Art/Level/bomb_1"};
  EXPECT_EQ(shownImage, expected);
  EXPECT_EQ(shownSprite, expected);
}

TEST_F(Widgets, ShadowSitsBehindFollowsAndGoesWithItsImage) {
  MakeElement<platform::Button>("Before");
  auto* shadow = MakeElement<UGuiImageShadow>("Play");
  // Set before the first frame, in which the shadow copy is made and takes over the sprite.
  shadow->GetComponent<platform::Image>()->sprite = {"Art/UI/button_play"};
  Frames(1);
  // Before was added to the canvas first, yet the copy is now child 0: it goes behind all its
  // siblings, not just behind its own image.
  platform::GameObject* copy = canvasObject->GetChild(0);
  ASSERT_EQ(copy->name(), "Play_shadow");
  auto* look = copy->GetComponent<platform::Image>();
  EXPECT_EQ(look->sprite.path, "Art/UI/button_play");
  EXPECT_EQ(look->color, (platform::Color{0, 0, 0, 0.3f}));
  EXPECT_EQ(copy->GetComponent<platform::RectTransform>()->sizeDelta, (platform::Vec2{200, 200}));
  shadow->gameObject()->SetPosition({100, 50, 0});
  Frames(1);
  platform::Vec3 at = copy->position();
  // The copy is offset by 3 on both axes: 100 + 3 and 50 + 3.
  EXPECT_NEAR(at.x, 103, 1e-3);
  EXPECT_NEAR(at.y, 53, 1e-3);
  // The copy is a separate object under the canvas, not a child of the image, so its removal has
  // to be watched on its own.
  platform::Ref<platform::GameObject> handle(copy);
  platform::Log::StartCapture();
  scene().Destroy(shadow->gameObject());
  Frames(2);
  EXPECT_TRUE(platform::Log::WasWritten("Script was destroyed"));
  platform::Log::StopCapture();
  EXPECT_FALSE(handle);
}

} // namespace
