#pragma once
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/Drawable.h"

namespace platform {

/// What one character of a tile map's rows stands for.
struct TilePaletteEntry {
  std::string symbol;  ///< one character used in the rows
  ResourcePath sprite; ///< the tile's art
  bool solid = true;   ///< the tile map's collider covers it

  static const StructInfo& Describe();
};

/// Terrain as rows of characters. Row 0 is the top row; the bottom-left corner of the
/// bottom row sits at the object's position; a space or an unknown character is empty.
class Tilemap : public Component, public Drawable {
  TF_COMPONENT(Tilemap)
public:
  std::vector<std::string> rows;         ///< top row first
  std::vector<TilePaletteEntry> palette; ///< character → tile
  float tileSize = 1;                    ///< world units per tile
  Color color;                           ///< tint of every tile
  std::string sortingLayer = "Default";  ///< draw group
  int sortingOrder = 0;                  ///< order within the group

  int width() const;
  int height() const { return static_cast<int>(rows.size()); }
  /// The palette entry at a cell, or null when the cell is empty.
  const TilePaletteEntry* TileAt(int column, int row) const;
  void SetColor(Color c) { color = c; }

  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }
  const std::string& drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  const GameObject* drawObject() const override { return gameObject(); }
  bool WorldBounds(Painter& painter, Rect& out) override;
  void Draw(Painter& painter) override;
};

} // namespace platform
