/*
 * Draws the host's current toasts as a stack of pills, measuring each text first and sizing its
 * pill around it. Lengths scale with the screen height: at 750 px the unit is 1, at 1500 px it is
 * 2.
 */
#include "platform/host/ToastOverlay.h"

#include <algorithm>

#include "platform/host/HostBridge.h"
#include "platform/render/Painter.h"

namespace platform {
namespace {
constexpr Color kPill{0.169f, 0.176f, 0.259f, 1}; // the outline colour of the art
constexpr Color kText{1, 1, 1, 1};

/// Sizes follow the screen height so a toast looks the same on every screen (750 px reference).
float UnitOf(const Painter& painter) { return std::max(0.5f, painter.height() / 750.0f); }

void DrawPill(Painter& painter, const Rect& r, Color c) {
  float radius = r.height / 2;
  painter.FillRect({r.x + radius, r.y, r.width - 2 * radius, r.height}, c);
  painter.Disc({r.x + radius, r.y + radius}, radius, c);
  painter.Disc({r.xMax() - radius, r.y + radius}, radius, c);
}
} // namespace

void ToastOverlay::DrawOverlay(Painter& painter) {
  std::vector<Toast> toasts = host_.ActiveToasts();
  float unit = UnitOf(painter);
  int textSize = static_cast<int>(26 * unit);
  float padX = 28 * unit, padY = 14 * unit, gap = 12 * unit;
  float maxText = painter.width() * 0.8f;
  float y = 110 * unit;
  // Starts with the last toast, so it is lowest. At unit 1 a text 30 px high gives a pill of 58,
  // and the next pill starts at 110 + 58 + 12 = 180.
  for (auto it = toasts.rbegin(); it != toasts.rend(); ++it) {
    Vec2 size = painter.MeasureText(it->text, textSize, 0);
    bool wrap = size.x > maxText;
    // Wrapping changes the height, so the text is measured again within the limit.
    if (wrap) size = painter.MeasureText(it->text, textSize, static_cast<int>(maxText));
    Rect pill{(painter.width() - size.x) / 2 - padX, y, size.x + 2 * padX, size.y + 2 * padY};
    DrawPill(painter, pill, kPill);
    painter.Text(
        {&it->text, textSize, {pill.x + padX, pill.y + padY, size.x, size.y}, TextAnchor::MiddleCenter, wrap, kText});
    y = pill.yMax() + gap;
  }
}

} // namespace platform
