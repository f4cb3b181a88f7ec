/*
 * Draws a string in its element's screen rectangle. Font sizes are in canvas units and become
 * pixels by the ratio of the element's height on the screen to its own height. The rectangle is
 * taken as last laid out, so layout has to run before drawing.
 */
#include "platform/ui/Text.h"

#include <cmath>

#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const TypeInfo& Text::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Text>("Text", &Graphic::StaticType())
          .Field<&Text::text>("text")
          .Field<&Text::fontSize>("fontSize")
          .Field<&Text::alignment>("alignment")
          .Field<&Text::wrap>("wrap")
          .Field<&Text::bestFit>("bestFit")
          .Field<&Text::minSize>("minSize")
          .Field<&Text::maxSize>("maxSize")
          .Op<&Text::SetText>("SetText")
          .Build();
  return info;
}

// Binary search for the largest size that fits, relying on fit being lost for good as sizes grow.
// When even minSize overflows, minSize is returned.
int Text::FittedSize(Painter& painter, const Rect& box, float scale) {
  auto fits = [&](int size) {
    int px = static_cast<int>(std::lround(size * scale));
    Vec2 block = painter.MeasureText(text, px, wrap ? static_cast<int>(box.width) : 0);
    return block.x <= box.width + 0.5f && block.y <= box.height + 0.5f;
  };
  int lo = minSize, hi = maxSize;
  if (!fits(lo)) return lo;
  while (lo < hi) {
    // Rounding up keeps the loop moving: for 10 and 11 mid is 11, while rounding down would give
    // 10 and never end.
    int mid = (lo + hi + 1) / 2;
    if (fits(mid)) lo = mid;
    else hi = mid - 1;
  }
  return lo;
}

void Text::DrawGraphic(Painter& painter, float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt || text.empty()) return;
  Rect box = rt->ScreenRect();
  float units = rt->rect().height;
  float scale = units > 0 ? box.height / units : 1;
  int size = bestFit ? FittedSize(painter, box, scale) : fontSize;
  TextDraw d;
  d.text = &text;
  d.pixelSize = static_cast<int>(std::lround(size * scale));
  d.box = box;
  d.alignment = alignment;
  d.wrap = wrap;
  d.color = DrawColor(groupAlpha);
  if (grey()) {
    float l = d.color.r * 0.3f + d.color.g * 0.59f + d.color.b * 0.11f;
    d.color = {l, l, l, d.color.a};
  }
  painter.Text(d);
}

} // namespace platform
