/*
 * Draws text at an object's place in the world. Bounds and drawing share one whole-pixel font
 * size, so the block is measured at the size it is drawn. Of the object, only its position and
 * vertical scale count.
 */
#include "platform/render/TextMesh.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"

namespace platform {

const TypeInfo& TextMesh::StaticType() {
  static const TypeInfo info =
      TypeBuilder<TextMesh>("TextMesh", &Component::StaticType())
          .Field<&TextMesh::text>("text")
          .Field<&TextMesh::characterSize>("characterSize")
          .Field<&TextMesh::color>("color")
          .Field<&TextMesh::alignment>("alignment")
          .Field<&TextMesh::sortingLayer>("sortingLayer")
          .Field<&TextMesh::sortingOrder>("sortingOrder")
          .Op<&TextMesh::SetText>("SetText")
          .Build();
  return info;
}

// The sign of the scale is dropped, so a flipped object keeps its size: 0.4 units at scale -2 and
// 100 pixels per unit give 80.
int TextMesh::PixelSize(const Painter& painter) const {
  float scale = std::fabs(gameObject()->lossyScale().y);
  return static_cast<int>(std::lround(characterSize * scale * painter.view().pixelsPerUnit));
}

bool TextMesh::WorldBounds(Painter& painter, Rect& out) {
  if (text.empty()) return false;
  Vec2 size = painter.MeasureText(text, PixelSize(painter), 0) / painter.view().pixelsPerUnit;
  Vec2 a = AnchorFraction(alignment);
  Vec2 at = gameObject()->position().xy();
  // The position minus the anchor's share: a 2 x 1 block centred at (5, 3) starts at (4, 2.5).
  out = {at.x - size.x * a.x, at.y - size.y * a.y, size.x, size.y};
  return true;
}

void TextMesh::Draw(Painter& painter) {
  TextDraw d;
  d.text = &text;
  d.pixelSize = PixelSize(painter);
  Vec2 at = painter.view().ToScreen(gameObject()->position().xy());
  d.box = {at.x, at.y, 0, 0};
  d.alignment = alignment;
  d.color = color;
  painter.Text(d);
}

} // namespace platform
