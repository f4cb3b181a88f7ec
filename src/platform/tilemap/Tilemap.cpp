#include "platform/tilemap/Tilemap.h"

#include <algorithm>

namespace platform {

const StructInfo& TilePaletteEntry::Describe() {
  static const StructInfo info = StructBuilder<TilePaletteEntry>("TilePaletteEntry")
      .Field<&TilePaletteEntry::symbol>("symbol")
      .Field<&TilePaletteEntry::sprite>("sprite")
      .Field<&TilePaletteEntry::solid>("solid")
      .Build();
  return info;
}

const TypeInfo& Tilemap::StaticType() {
  static const TypeInfo info = TypeBuilder<Tilemap>("Tilemap", &Component::StaticType())
      .Field<&Tilemap::rows>("rows")
      .Field<&Tilemap::palette>("palette")
      .Field<&Tilemap::tileSize>("tileSize")
      .Field<&Tilemap::color>("color")
      .Field<&Tilemap::sortingLayer>("sortingLayer")
      .Field<&Tilemap::sortingOrder>("sortingOrder")
      .Build();
  return info;
}

int Tilemap::width() const {
  size_t w = 0;
  for (const auto& r : rows) w = std::max(w, r.size());
  return static_cast<int>(w);
}

const TilePaletteEntry* Tilemap::TileAt(int column, int row) const {
  if (row < 0 || row >= height() || column < 0) return nullptr;
  const std::string& line = rows[static_cast<size_t>(row)];
  if (column >= static_cast<int>(line.size()) || line[static_cast<size_t>(column)] == ' ') return nullptr;
  for (const auto& entry : palette)
    if (entry.symbol.size() == 1 && entry.symbol[0] == line[static_cast<size_t>(column)]) return &entry;
  return nullptr;
}

} // namespace platform
