/*
 * Draws a grid of sprites from rows of characters and registers the fields for reflection. Draw
 * picks the cells in view and looks each one up through TileAt, which maps its character to a
 * palette entry. WorldBounds uses the same position, scale and tile size, so both agree on where
 * the map lies. No layout is cached, so changed rows or palette count from the next call.
 */
#include "platform/tilemap/Tilemap.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/render/Painter.h"

namespace platform {

const StructInfo& TilePaletteEntry::Describe() {
  static const StructInfo info =
      StructBuilder<TilePaletteEntry>("TilePaletteEntry")
          .Field<&TilePaletteEntry::symbol>("symbol")
          .Field<&TilePaletteEntry::sprite>("sprite")
          .Field<&TilePaletteEntry::solid>("solid")
          .Build();
  return info;
}

const TypeInfo& Tilemap::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Tilemap>("Tilemap", &Component::StaticType())
          .Field<&Tilemap::rows>("rows")
          .Field<&Tilemap::palette>("palette")
          .Field<&Tilemap::tileSize>("tileSize")
          .Field<&Tilemap::color>("color")
          .Field<&Tilemap::sortingLayer>("sortingLayer")
          .Field<&Tilemap::sortingOrder>("sortingOrder")
          .Build();
  return info;
}

// Rows may differ in length; the longest one sets the width, and no rows give 0.
int Tilemap::width() const {
  size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

const TilePaletteEntry* Tilemap::TileAt(int column, int row) const {
  if (row < 0 || row >= height() || column < 0) return nullptr;
  const std::string& line = rows[static_cast<size_t>(row)];
  // A short row is empty past its end.
  if (column >= static_cast<int>(line.size()) || line[static_cast<size_t>(column)] == ' ') return nullptr;
  for (const auto& entry : palette)
    if (entry.symbol.size() == 1 && entry.symbol[0] == line[static_cast<size_t>(column)]) return &entry;
  return nullptr;
}

// Returns false for a map without area, such as one with no rows.
bool Tilemap::WorldBounds(Painter& /*painter*/, Rect& out) {
  Vec3 at = gameObject()->position();
  Vec3 scale = gameObject()->lossyScale();
  out = {at.x, at.y, width() * tileSize * scale.x, height() * tileSize * scale.y};
  return out.width > 0 && out.height > 0;
}

void Tilemap::Draw(Painter& painter) {
  const WorldView& v = painter.view();
  Vec3 at = gameObject()->position();
  Vec3 scale = gameObject()->lossyScale();
  float tw = tileSize * scale.x, th = tileSize * scale.y;
  Rect visible = v.visible();
  // Only the cells inside the view are visited.
  int firstCol = std::max(0, static_cast<int>(std::floor((visible.x - at.x) / tw)));
  // With at.x 2, tw 0.5 and a view from 3.2 to 4.1, columns 2 to 4 are drawn. A map wholly outside
  // leaves firstCol above lastCol, so nothing is.
  int lastCol = std::min(width() - 1, static_cast<int>(std::floor((visible.xMax() - at.x) / tw)));
  for (int row = 0; row < height(); ++row) {
    // Rows count down but y grows up: of 3 rows, row 0 starts 2 * th above the object.
    float y = at.y + static_cast<float>(height() - 1 - row) * th;
    if (y > visible.yMax() || y + th < visible.y) continue;
    for (int col = firstCol; col <= lastCol; ++col) {
      const TilePaletteEntry* tile = TileAt(col, row);
      if (!tile || tile->sprite.path.empty()) continue;
      Vec2 corner = v.ToScreen({at.x + static_cast<float>(col) * tw, y});
      SpriteDraw d;
      d.sprite = &tile->sprite.path;
      d.rect = {corner.x, corner.y, tw * v.pixelsPerUnit, th * v.pixelsPerUnit};
      d.color = color;
      painter.Sprite(d);
    }
  }
}

} // namespace platform
