/*
 * Draws a clickable promotion strip over the game and claims the pointers pressed on it. StripFor
 * is the one source of its place, used for both hit testing and drawing, so the two agree while
 * Screen and Painter report the same size. Everything scales with the screen's height.
 */
#include "platform/host/BannerStrip.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "platform/render/Painter.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {
constexpr Color kInk{0.169f, 0.176f, 0.259f, 1}; // #2B2D42
constexpr Color kCard{1.0f, 0.973f, 0.906f, 1};  // #FFF8E7
constexpr Color kGo{0.024f, 0.839f, 0.627f, 1};  // #06D6A0
constexpr Color kWhite{1, 1, 1, 1};
} // namespace

BannerStrip::BannerStrip(HouseAdTitle title, bool chinese, std::function<void()> clicked)
    : title_(std::move(title)), chinese_(chinese), clicked_(std::move(clicked)) {}

Rect BannerStrip::StripFor(float width, float height) {
  // On a 3000 × 1500 screen the unit is 2, giving a 750 × 120 strip at x = 1125.
  float unit = height / 750.0f;
  float w = 375 * unit, h = 60 * unit;
  return {(width - w) / 2, 0, w, h};
}

void BannerStrip::TakePointers(std::vector<Pointer>& pointers) {
  Rect strip = StripFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  for (Pointer& p : pointers) {
    // The press decides ownership: a drag that began in the game stays the game's, even over the
    // strip.
    if (!strip.Contains(p.pressPosition)) continue;
    p.takenByUI = true;
    if (p.wentUp && strip.Contains(p.position) && clicked_) clicked_();
  }
}

void BannerStrip::DrawOverlay(Painter& painter) {
  Rect r = StripFor(static_cast<float>(painter.width()), static_cast<float>(painter.height()));
  float unit = r.height / 60;
  painter.FillRect(r, kInk);
  painter.FillRect({r.x + 2 * unit, r.y + 2 * unit, r.width - 4 * unit, r.height - 4 * unit}, kCard);
  // The text ends at 277 units and the button starts at 285, so they never overlap.
  Rect text{r.x + 12 * unit, r.y, r.width - 110 * unit, r.height};
  std::string line = title_.name + "  " + title_.introduce;
  painter.Text({&line, static_cast<int>(16 * unit), text, TextAnchor::MiddleLeft, false, kInk});
  Rect button{r.xMax() - 90 * unit, r.y + 12 * unit, 78 * unit, r.height - 24 * unit};
  painter.FillRect(button, kGo);
  std::string get = chinese_ ? "去看看" : "Get it";
  painter.Text({&get, static_cast<int>(16 * unit), button, TextAnchor::MiddleCenter, false, kWhite});
}

} // namespace platform
