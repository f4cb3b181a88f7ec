/*
 * Tests the UI layer from injected pointers and drawn pixels: which element takes a press, how
 * canvas units become screen rectangles, how images and text are drawn, and how tweens play. The
 * tests built on Ui hang elements under one canvas, inject input or change components, run frames,
 * then read back components, pointer state or pixels. A frame has to run between an injection and
 * its check, because the notifications and colours are read as that frame left them. Coordinates
 * are worked out for a 1334 × 750 screen with y pointing up, so the canvas centre is at (667,
 * 375).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "platform/input/Input.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Screen.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"

using namespace platform;

namespace {

/// Writes every UI pointer notification it gets as "Down 3", "Click 0"…
class PointerLog : public Component {
  TF_COMPONENT(PointerLog)
public:
  std::vector<std::string> lines;
  void OnPointerDown(const PointerEventData& e) override { Add("Down", e); }
  void OnPointerUp(const PointerEventData& e) override { Add("Up", e); }
  void OnPointerExit(const PointerEventData& e) override { Add("Exit", e); }
  void OnPointerClick(const PointerEventData& e) override { Add("Click", e); }

private:
  // Besides logging, this checks at each notification that the element recorded as pressed is the
  // logger's own object. That has to hold even when a child was hit, or when the pointer has since
  // moved over another element.
  void Add(const char* what, const PointerEventData& e) {
    lines.push_back(std::string(what) + " " + std::to_string(e.pointerId));
    EXPECT_EQ(e.pointerPress, gameObject());
  }
};

const TypeInfo& PointerLog::StaticType() {
  // Built on the first call and shared afterwards. Naming Component's type as the base places
  // PointerLog under it in the reflected type tree.
  static const TypeInfo info = TypeBuilder<PointerLog>("PointerLog", &Component::StaticType()).Build();
  return info;
}

using Lines = std::vector<std::string>;

// Gives each test a fresh canvas with a scaler, plus helpers that place elements in canvas units
// and tap in screen points. While the scale factor is 1 the two units match, so an element at
// {-300, 0} has its centre at screen x 667 - 300 = 367.
class Ui : public RenderFixture {
protected:
  void SetUp() override {
    RenderFixture::SetUp();
    canvas = scene().CreateObject("Canvas");
    canvas->AddComponent<Canvas>();
    scaler = canvas->AddComponent<CanvasScaler>();
    input = rt->GetService<Input>();
    // Every tap goes through this pointer, so setup stops here if the runtime offers no input
    // service.
    ASSERT_NE(input, nullptr);
  }
  /// A child element centred at `pos` (canvas units from the parent's centre).
  GameObject* Element(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size) {
    GameObject* o = scene().CreateObject(name);
    o->SetParent(parent, false);
    // This local hides the fixture's runtime, which is also called rt, until the end of the
    // function.
    auto* rt = o->AddComponent<RectTransform>();
    rt->anchoredPosition = pos;
    rt->sizeDelta = size;
    return o;
  }
  Image* Picture(GameObject* parent, const std::string& name, Vec2 pos, Vec2 size, const std::string& art = "") {
    auto* img = Element(parent, name, pos, size)->AddComponent<Image>();
    // Without art the path stays empty and the image is drawn as a plain rectangle in its colour,
    // which is what the "Plain" image relies on.
    img->sprite.path = art.empty() ? "" : "Art/" + art;
    return img;
  }
  /// Presses and releases pointer `id` at a screen point within one frame.
  void Tap(Vec2 at, int id = 0) {
    // Both changes are queued before the frame runs, so a single frame has to handle the press and
    // the release and still produce a click.
    input->InjectPointer(id, at, true);
    input->InjectPointer(id, at, false);
    Frames(1);
  }
  bool TakenByUI(int id = 0) const {
    // Read after the frame that released the pointer, so it counts on that pointer still being
    // listed. An id that is not listed counts as not taken.
    for (const Pointer& p : Input::pointers())
      if (p.id == id) return p.takenByUI;
    return false;
  }

  GameObject* canvas = nullptr;
  CanvasScaler* scaler = nullptr;
  Input* input = nullptr;
};

} // namespace

TEST_F(Ui, TopmostElementTakesThePress) {
  // "Under" spans x 467..867 on screen; "Cover", drawn after it, spans 667..867.
  Image* under = Picture(canvas, "Under", {0, 0}, {400, 200});
  auto* button = under->gameObject()->AddComponent<Button>();
  int clicks = 0;
  // The address of clicks serves as the listener's key. The lambda captures it by reference, which
  // is fine because the counter lives until the test returns.
  button->onClick.AddListener(ListenerKey{&clicks, {}}, [&] { ++clicks; });
  Image* cover = Picture(canvas, "Cover", {100, 0}, {200, 200});
  struct Case {
    const char* name;
    Vec2 at;
    bool coverTargets, coverBlocks, coverActive;
    bool clicked, taken;
  } cases[] = {
      {"uncovered part", {520, 375}, true, true, true, true, true},
      {"under the cover", {800, 375}, true, true, true, false, true},
      {"cover is no raycast target", {800, 375}, false, true, true, true, true},
      {"cover's group lets pointers through", {800, 375}, true, false, true, true, true},
      {"cover switched off", {800, 375}, true, true, false, true, true},
      {"outside every element", {100, 100}, true, true, true, false, false},
  };
  // Added once and kept for all the cases, so each case must set all three switches again before
  // it taps; otherwise one row's settings would leak into the next.
  auto* group = cover->gameObject()->AddComponent<CanvasGroup>();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    cover->raycastTarget = c.coverTargets;
    group->blocksRaycasts = c.coverBlocks;
    cover->gameObject()->SetActive(c.coverActive);
    // Reset per row so that the check sees this tap alone. The point x 520 lies only in Under,
    // while x 800 lies in both, so there the result depends on the cover's switches.
    clicks = 0;
    Tap(c.at);
    EXPECT_EQ(clicks, c.clicked ? 1 : 0);
    EXPECT_EQ(TakenByUI(), c.taken);
  }
  // Not interactable: the press is still taken, but there is no click.
  button->interactable = false;
  clicks = 0;
  Tap({520, 375});
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(TakenByUI());
}

TEST_F(Ui, ClicksExitsAndSeveralFingers) {
  GameObject* a = Picture(canvas, "A", {-300, 0}, {200, 200})->gameObject();
  GameObject* b = Picture(canvas, "B", {300, 0}, {200, 200})->gameObject();
  auto* logA = a->AddComponent<PointerLog>();
  auto* logB = b->AddComponent<PointerLog>();
  // A label inside A passes its presses on to A.
  Picture(a, "Label", {0, 0}, {100, 50});
  // A spans x 267..467 and B spans x 867..1067, both at y 275..475, so off lies above and between
  // them. The label covers the middle of A, so every press at onA lands on the label first.
  Vec2 onA{367, 375}, onB{967, 375}, off{667, 700};

  Tap(onA);
  EXPECT_EQ(logA->lines, (Lines{"Down 0", "Up 0", "Click 0"}));

  // Held, dragged off (one exit), released elsewhere: up but no click.
  logA->lines.clear();
  input->InjectPointer(0, onA, true);
  Frames(1);
  input->InjectPointerMove(0, off);
  Frames(1);
  // Reaching B with the finger still down must add nothing: A has already had its exit, and B
  // never received the press.
  input->InjectPointerMove(0, onB);
  Frames(1);
  input->InjectPointer(0, onB, false);
  Frames(1);
  EXPECT_EQ(logA->lines, (Lines{"Down 0", "Exit 0", "Up 0"}));
  EXPECT_TRUE(logB->lines.empty());

  // Finger 1 holds A while finger 2 taps B.
  logA->lines.clear();
  input->InjectPointer(1, onA, true);
  Frames(1);
  // The whole tap of finger 2 happens while finger 1 is still down. Each log must hold its own
  // finger's id only, so the press state has to be kept per pointer and not once for the whole UI.
  Tap(onB, 2);
  input->InjectPointer(1, onA, false);
  Frames(1);
  EXPECT_EQ(logA->lines, (Lines{"Down 1", "Up 1", "Click 1"}));
  EXPECT_EQ(logB->lines, (Lines{"Down 2", "Up 2", "Click 2"}));
}

TEST_F(Ui, FullScreenBackgroundTakesPressesUnderIt) {
  Image* bg = Picture(canvas, "Dim", {0, 0}, {0, 0});
  auto* rt = bg->GetComponent<RectTransform>();
  // With anchors at opposite corners and a zero sizeDelta, the rectangle equals the parent's
  // whatever the screen size.
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 1};
  bg->color = {0, 0, 0, 0.5f};
  // Two points one unit in from opposite corners and the centre show that the image reaches the
  // edges. The centre is then used again to show that an inactive background takes nothing.
  for (Vec2 at : {Vec2{1, 1}, Vec2{1333, 749}, Vec2{667, 375}}) {
    Tap(at);
    EXPECT_TRUE(TakenByUI());
  }
  bg->gameObject()->SetActive(false);
  Tap({667, 375});
  EXPECT_FALSE(TakenByUI());
}

// The factor is (w / 1334)^(1 - match) · (h / 750)^match. For 2400 × 1080 the two ratios are
// 1.79910 and 1.44, and a match of 0.5 gives the root of their product, 1.60957. For 750 × 1334
// the ratios are reciprocal, so halfway gives exactly 1, where a plain average would give about
// 1.17.
TEST(CanvasScalerTable, ScaleFactorBlendsWidthAndHeightInLogSpace) {
  struct Case {
    float w, h, match, expected;
  } cases[] = {
      {1334, 750, 0, 1},         {1334, 750, 0.5f, 1},         {1334, 750, 1, 1},
      {750, 1334, 0, 0.56222f},  {750, 1334, 0.5f, 1},         {750, 1334, 1, 1.77867f},
      {1024, 768, 0, 0.76762f},  {1024, 768, 0.5f, 0.88659f},  {1024, 768, 1, 1.024f},
      {2400, 1080, 0, 1.79910f}, {2400, 1080, 0.5f, 1.60957f}, {2400, 1080, 1, 1.44f},
  };
  for (const auto& c : cases)
    EXPECT_NEAR(CanvasScaler::ScaleFactor({c.w, c.h}, {1334, 750}, c.match), c.expected, 1e-4)
        << c.w << "x" << c.h << " match " << c.match;
}

TEST_F(Ui, RectanglesFollowAnchorsScalerGridAndCode) {
  Screen::SetSize(750, 1334);
  scaler->referenceResolution = {750, 1334};
  // Zero takes the scale from the width alone, so a 750-wide screen gives factor 1 and a 1500-wide
  // one gives 2.
  scaler->matchWidthOrHeight = 0;
  // A bar stretched along the top, 100 units high, 20 in from each side.
  GameObject* bar = Element(canvas, "Bar", {0, -50}, {-40, 100});
  auto* barRt = bar->GetComponent<RectTransform>();
  // Anchored to both top corners, the bar's width is the parent's plus sizeDelta.x: 750 - 40 =
  // 710, starting at x 20. Its centre sits 50 below the top edge, at y 1284, so it spans
  // 1234..1334.
  barRt->anchorMin = {0, 1};
  barRt->anchorMax = {1, 1};
  EXPECT_EQ(barRt->GetScreenRect(), (Rect{20, 1234, 710, 100}));
  // Twice the reference width: everything doubles.
  Screen::SetSize(1500, 2668);
  EXPECT_EQ(barRt->GetScreenRect(), (Rect{40, 2468, 1420, 200}));
  Screen::SetSize(750, 1334);

  // Moving the object by code moves its anchored position.
  bar->SetLocalPosition(bar->localPosition() + Vec3{10, 0, 0});
  EXPECT_EQ(barRt->GetScreenRect().x, 30);
  EXPECT_EQ(barRt->anchoredPosition, (Vec2{10, -50}));

  // Three columns of 100 × 50 with 10 between, centred in a 400 × 200 box at the screen centre.
  GameObject* grid = Element(canvas, "Grid", {0, 0}, {400, 200});
  auto* layout = grid->AddComponent<GridLayoutGroup>();
  layout->cellSize = {100, 50};
  layout->spacing = {10, 10};
  layout->constraint = GridConstraint::FixedColumnCount;
  layout->constraintCount = 3;
  layout->childAlignment = TextAnchor::UpperCenter;
  std::vector<RectTransform*> cells;
  // The 1 × 1 size is a placeholder that the layout must replace with cellSize, so a cell it
  // missed would show up in the rectangles below.
  for (int i = 0; i < 5; ++i) cells.push_back(Element(grid, "Cell", {}, {1, 1})->GetComponent<RectTransform>());
  cells[1]->gameObject()->SetActive(false); // skipped by the layout
  // Box spans x 175..575, y 567..767; block 320 wide → starts at x 215.
  EXPECT_EQ(cells[0]->GetScreenRect(), (Rect{215, 717, 100, 50}));
  // With cell 1 inactive, cell 2 moves up into the second column, at 215 + 100 + 10 = 325.
  EXPECT_EQ(cells[2]->GetScreenRect(), (Rect{325, 717, 100, 50}));
  // The active cells 0, 2 and 3 fill the first row, so cell 4 opens the second one, 50 + 10 lower
  // at y 657.
  EXPECT_EQ(cells[4]->GetScreenRect(), (Rect{215, 657, 100, 50}));
  // Back to the size for which the other tests' coordinates are worked out.
  Screen::SetSize(1334, 750);
}

TEST_F(Ui, ImagesDrawInTheirRectanglesOverTheWorld) {
  // A known blue behind the canvas makes it possible to tell the world from the images and to work
  // out the blend under the faded one.
  camera->backgroundColor = {0, 0, 1, 1};
  Image* red = Picture(canvas, "Red", {-200, 0}, {100, 100}, "Red");
  Image* grey = Picture(canvas, "Grey", {0, 0}, {100, 100}, "Red");
  grey->SetGrey(true);
  Image* faded = Picture(canvas, "Faded", {200, 0}, {100, 100}, "White");
  faded->gameObject()->AddComponent<CanvasGroup>()->alpha = 0.5f;
  Image* plain = Picture(canvas, "Plain", {0, 200}, {100, 100});
  plain->color = {0, 1, 0, 1};
  Frames(1);
  EXPECT_PRED2(Near, At(467, 375), kRed);
  EXPECT_PRED2(Near, At(467, 440), (Color{0, 0, 1, 1})); // outside: the world shows
  // Grey means equal channels. The lower bound on red rules out black, which would pass the two
  // comparisons as well.
  Color g = At(667, 375);
  EXPECT_NEAR(g.r, g.g, 0.01f);
  EXPECT_NEAR(g.g, g.b, 0.01f);
  EXPECT_GT(g.r, 0.2f);
  // White at half alpha over blue: red and green come to 0.5 · 1 + 0.5 · 0 = 0.5, and blue stays
  // at 0.5 + 0.5 = 1.
  EXPECT_PRED2(Near, At(867, 375), (Color{0.5f, 0.5f, 1, 1}));
  EXPECT_PRED2(Near, At(667, 575), kGreen);
  // A pressed button tints its graphic.
  red->gameObject()->AddComponent<Button>();
  // The press is held over a frame so that the tint can be read from the pixels; the release then
  // has to bring the plain colour back.
  input->InjectPointer(0, {467, 375}, true);
  Frames(1);
  EXPECT_PRED2(Near, At(467, 375), (Color{0.78f, 0, 0, 1}));
  input->InjectPointer(0, {467, 375}, false);
  Frames(1);
  EXPECT_PRED2(Near, At(467, 375), kRed);
}

TEST_F(Ui, TextWrapsAndFitsItsRectangle) {
  Text* text = Element(canvas, "Label", {0, 0}, {300, 200})->AddComponent<Text>();
  text->text = "一二三四五六七八九十一二三四五六七八九十";
  text->fontSize = 40;
  text->color = {1, 1, 1, 1};
  // Finds the extent of the bright pixels. Rows are scanned upwards, so the first inked row is the
  // bottom and the last one seen is the top. All three results stay -1 when nothing is drawn.
  auto inkedRows = [&] {
    int top = -1, bottom = -1, right = -1;
    for (int y = 200; y < 560; ++y)
      for (int x = 400; x < 940; ++x)
        if (At(x, y).r > 0.5f) {
          if (bottom < 0) bottom = y;
          top = y;
          right = std::max(right, x);
        }
    return std::make_tuple(top, bottom, right);
  };
  Frames(1);
  // The box spans x 517..817 and y 275..475. Twenty full-width characters at size 40 need about
  // 800 units, so they cannot fit on fewer than three lines of 300.
  auto [top, bottom, right] = inkedRows();
  EXPECT_LE(right, 817 + 1);   // wrapped inside the 300-wide box
  EXPECT_GT(top - bottom, 80); // on several lines
  EXPECT_LE(top, 475 + 1);     // starting at the top edge
  text->bestFit = true;
  text->minSize = 8;
  text->maxSize = 200;
  // Three characters at the maximum size of 200 would be about 600 wide, so the box has to stop
  // the growth at roughly size 100, well before maxSize does.
  text->text = "一二三";
  Frames(1);
  std::tie(top, bottom, right) = inkedRows();
  EXPECT_GT(right, 700); // grew to fill the width
  EXPECT_LE(right, 818);
}

TEST_F(Ui, PanelTweensPlayBothWaysAndReportTheEnd) {
  GameObject* panel = Element(canvas, "Panel", {0, 0}, {100, 100});
  auto* fade = panel->AddComponent<TweenAlpha>();
  auto* slide = panel->AddComponent<TweenPosition>();
  fade->from = 0;
  fade->to = 1;
  fade->duration = 1;
  fade->delay = 0.5f;
  fade->ease = platform::Ease::Linear;
  slide->from = {0, -300};
  slide->to = {0, 0};
  slide->duration = 0.5f;
  slide->ease = platform::Ease::OutQuad;
  int finished = 0;
  struct Counter {
    int* n;
    void Bump() { ++*n; }
  } counter{&finished};
  fade->onFinished.AddListener(&counter, &Counter::Bump);
  auto* group = panel->GetComponent<CanvasGroup>();

  // The test adds no CanvasGroup itself; the tween has to supply one. It is looked up again here
  // because it need not exist before the reset.
  fade->ResetToBeginning();
  group = panel->GetComponent<CanvasGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  fade->PlayForward();
  slide->PlayForward();
  // Five steps of 0.1 s use up exactly the fade's 0.5 s delay, so alpha is still 0, while the
  // slide, which has no delay set, has run its full 0.5 s and arrived at y 0.
  rt->Run(5, 0.1f); // still in the delay
  EXPECT_NEAR(group->alpha, 0, 1e-5);
  EXPECT_NEAR(slide->GetComponent<RectTransform>()->anchoredPosition.y, 0, 1e-4);
  // Half a second into a linear fade of one second gives 0.5.
  rt->Run(5, 0.1f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  // Only 0.5 s of the fade is left, so the second half of this run shows that alpha stays at 1 and
  // that the end is reported once.
  rt->Run(10, 0.1f);
  EXPECT_FLOAT_EQ(group->alpha, 1);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(fade->isPlaying());

  // Removed with the same object and method it was added with. The count must then stay at 1
  // although the reverse run also reaches its end.
  fade->onFinished.RemoveListener(&counter, &Counter::Bump);
  fade->delay = 0;
  fade->PlayReverse();
  rt->Run(5, 0.1f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4);
  // One step more than the 0.5 s that is left, so rounding in the summed steps cannot leave the
  // fade just short of 0.
  rt->Run(6, 0.1f);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_EQ(finished, 1);

  // OutQuad halfway is three quarters of the way.
  slide->ResetToBeginning();
  slide->PlayForward();
  // One step of 0.25 s is half the duration: 1 - (1 - 0.5)² = 0.75, and -300 + 0.75 · 300 = -75.
  rt->Run(1, 0.25f);
  EXPECT_NEAR(slide->GetComponent<RectTransform>()->anchoredPosition.y, -75, 1e-3);
}
