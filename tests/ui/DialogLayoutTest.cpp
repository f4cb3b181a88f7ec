/*
 * Loads the dialog sheet at five screen sizes and checks in screen pixels that the message box
 * card and the tip toast stay on the screen and apart, and that the card holds its own parts. Each
 * pass sets the size, loads the scene afresh and looks the objects up again by path, so no pointer
 * outlives a reload.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiFixture.h"
#include "platform/object/SceneLoader.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"

namespace {

/// The dialog sheet scene on the phone shapes the game must fit.
class DialogLayout : public UiFixture {
protected:
  void TearDown() override {
    // The screen size is static state, so it is put back for the tests that run after this one.
    platform::Screen::SetSize(1334, 750);
    UiFixture::TearDown();
  }
  platform::Rect RectOf(const char* path) {
    platform::GameObject* o = scene().Find(path);
    EXPECT_NE(o, nullptr) << path;
    // A missing object has already failed the test above; the empty rectangle just lets the
    // remaining checks run without a null pointer.
    return o ? o->GetComponent<platform::RectTransform>()->GetScreenRect() : platform::Rect{};
  }
  static bool Inside(const platform::Rect& inner, const platform::Rect& outer) {
    // Half a pixel of slack absorbs rounding: on a 750 wide screen a right edge at 750.4 passes
    // and one at 751 fails.
    return inner.x >= outer.x - 0.5f && inner.y >= outer.y - 0.5f && inner.xMax() <= outer.xMax() + 0.5f &&
           inner.yMax() <= outer.yMax() + 0.5f;
  }
};

TEST_F(DialogLayout, BoxAndNoticeFitEveryScreenShapeWithoutOverlapping) {
  struct Shape {
    int w, h;
    const char* name;
  };
  const char* shots = std::getenv("TRICKFALL_UI_SHOTS"); // a folder: also writes one PNG per shape
  for (Shape s :
       {Shape{1334, 750, "landscape"}, Shape{750, 1334, "portrait"}, Shape{1024, 768, "4x3"}, Shape{2400, 1080, "20x9"},
        Shape{1080, 2400, "20x9-portrait"}}) {
    platform::Screen::SetSize(s.w, s.h);
    ASSERT_TRUE(rt->sceneLoader().LoadScene("UiSheet").ok());
    // Gives the layout a few frames to settle before rectangles are read.
    Frames(3);
    platform::Rect screen{0, 0, static_cast<float>(s.w), static_cast<float>(s.h)};
    platform::Rect card = RectOf("UIRootCanvas/MessageBoxUI/Root/Card");
    platform::Rect toast = RectOf("UIRootCanvas/MessageTipUI/Root/Toast");
    EXPECT_TRUE(Inside(card, screen)) << s.name;
    EXPECT_TRUE(Inside(toast, screen)) << s.name;
    EXPECT_FALSE(card.Overlaps(toast)) << s.name;
    for (const char* part :
         {"Title", "Content", "Buttons/OkButton/Icon", "Buttons/OkButton/Caption", "Buttons/CancelButton/Icon",
          "Buttons/CancelButton/Caption"})
      EXPECT_TRUE(Inside(RectOf((std::string("UIRootCanvas/MessageBoxUI/Root/Card/") + part).c_str()), card))
          << s.name << ": " << part;
    if (shots) rt->GetService<platform::Renderer>()->CaptureScreen(std::string(shots) + "/ui-" + s.name + ".png");
  }
}

} // namespace
