/*
 * Builds box colliders that follow the ink of the object's TextMesh. Boxes lays the text out in
 * pixels, Runs merges neighbouring glyphs into boxes in units, and the result is shifted to match
 * the text's anchor. Current takes the snapshot that ShapeFieldsChanged compares with the one
 * RememberShapeFields kept. Without a TextMesh, text or a usable layout there are no boxes.
 */
#include "platform/physics/TextCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/FontCache.h"
#include "platform/render/GlyphLayout.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"

namespace platform {

const TypeInfo& TextCollider2D::StaticType() {
  static const TypeInfo info = TypeBuilder<TextCollider2D>("TextCollider2D", &Collider2D::StaticType()).Build();
  return info;
}

namespace {
/// The text is measured at this many pixels per unit, the art's own scale.
constexpr float kPixelsPerUnit = 128;
/// Neighbouring glyphs of a word whose tops differ by less than this (units) share one box.
constexpr float kSameHeight = 0.08f;

struct Run {
  float left, top, right, bottom;
  int word;
};

std::vector<Run> Runs(const std::vector<GlyphInk>& inks) {
  std::vector<Run> runs;
  for (const GlyphInk& g : inks) {
    // Pixel rows count downwards while world y points up, hence the sign change: a top at row 64
    // becomes -0.5.
    float top = -g.top / kPixelsPerUnit, bottom = -g.bottom / kPixelsPerUnit;
    float left = g.left / kPixelsPerUnit, right = g.right / kPixelsPerUnit;
    // Compared with the merged run's highest top so far, not the previous glyph's: with the run at
    // -0.50, a top at -0.55 joins it and one at -0.60 opens a new box.
    if (!runs.empty() && runs.back().word == g.word && std::fabs(runs.back().top - top) < kSameHeight) {
      Run& r = runs.back();
      r.left = std::min(r.left, left);
      r.right = std::max(r.right, right);
      r.top = std::max(r.top, top);
      r.bottom = std::min(r.bottom, bottom);
      continue;
    }
    runs.push_back({left, top, right, bottom, g.word});
  }
  return runs;
}
} // namespace

TextCollider2D::Built TextCollider2D::Current() const {
  const TextMesh* mesh = GetComponent<TextMesh>();
  if (!mesh) return {};
  return {mesh->text, mesh->characterSize, mesh->alignment};
}

std::vector<ColliderShape> TextCollider2D::Boxes() const {
  Built now = Current();
  if (now.text.empty()) return {};
  const Renderer* renderer = Renderer::Find();
  std::string font = renderer ? renderer->fontFile() : FontCache::SystemFont();
  // A character size of 0.5 gives 64 pixels.
  int pixels = static_cast<int>(std::lround(now.characterSize * kPixelsPerUnit));
  GlyphLayout layout = GlyphLayout::Of(font, now.text, pixels, static_cast<int>(now.alignment) % 3);
  if (!layout.error.empty()) {
    Log::Error("TextCollider2D " + gameObject()->name() + ": " + layout.error);
    return {};
  }
  // Glyphs are placed from the block's top-left; the block sits on the object by its anchor.
  Vec2 size = layout.size / kPixelsPerUnit;
  Vec2 a = AnchorFraction(now.alignment);
  // Places the anchor at the object's origin: size (2, 1) with fractions (0.5, 0.5) puts the
  // corner at (-1, 0.5).
  Vec2 topLeft{-size.x * a.x, size.y * (1 - a.y)};
  std::vector<ColliderShape> out;
  for (const Run& r : Runs(layout.inks)) {
    Vec2 min = topLeft + Vec2{r.left, r.bottom}, max = topLeft + Vec2{r.right, r.top};
    out.push_back(ColliderShape::Box((min + max) * 0.5f + offset, max - min));
  }
  return out;
}

// Lays the text out again on each call.
int TextCollider2D::boxCount() const { return static_cast<int>(Boxes().size()); }

void TextCollider2D::Shapes(std::vector<ColliderShape>& out) const {
  std::vector<ColliderShape> boxes = Boxes();
  // Appends, leaving shapes already in out in place.
  out.insert(out.end(), boxes.begin(), boxes.end());
}

bool TextCollider2D::ShapeFieldsChanged() const {
  Built now = Current();
  return now.text != built_.text || now.characterSize != built_.characterSize || now.alignment != built_.alignment;
}

void TextCollider2D::RememberShapeFields() { built_ = Current(); }

} // namespace platform
