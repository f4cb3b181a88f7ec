/*
 * Turns the solid cells of a tilemap into few box shapes instead of one per cell. Shapes and
 * rectangleCount both run the same merge on the sibling Tilemap from scratch, with nothing cached,
 * and yield nothing when there is no Tilemap.
 */
#include "platform/physics/TilemapCollider2D.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/tilemap/Tilemap.h"

namespace platform {

const TypeInfo& TilemapCollider2D::StaticType() {
  static const TypeInfo info = TypeBuilder<TilemapCollider2D>("TilemapCollider2D", &Collider2D::StaticType()).Build();
  return info;
}

namespace {
/// Cells [column, column + width) × [top, bottom] with row 0 at the top.
struct CellRect {
  int column, width, top, bottom;
};

// Sweeps the rows downwards. A run grows a rectangle above only when column and width match
// exactly: rows "##.", "##.", "###" give one 2x2 box and one 3x1 box.
std::vector<CellRect> MergeSolidCells(const Tilemap& map) {
  std::vector<CellRect> done;
  std::vector<CellRect> open; // rectangles that reach the previous row
  for (int row = 0; row < map.height(); ++row) {
    std::vector<CellRect> next;
    for (int c = 0; c < map.width();) {
      auto solid = [&](int col) {
        const TilePaletteEntry* t = map.TileAt(col, row);
        return t && t->solid;
      };
      if (!solid(c)) {
        ++c;
        continue;
      }
      int start = c;
      while (c < map.width() && solid(c)) ++c;
      CellRect run{start, c - start, row, row};
      for (auto it = open.begin(); it != open.end(); ++it) {
        if (it->column != run.column || it->width != run.width) continue;
        run.top = it->top;
        // Leaving it in open would also emit the shorter rectangle below.
        open.erase(it);
        break;
      }
      next.push_back(run);
    }
    // What remains in open found no equal run in this row, so it is finished.
    done.insert(done.end(), open.begin(), open.end());
    open = std::move(next);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}
} // namespace

int TilemapCollider2D::rectangleCount() const {
  const Tilemap* map = GetComponent<Tilemap>();
  return map ? static_cast<int>(MergeSolidCells(*map).size()) : 0;
}

void TilemapCollider2D::Shapes(std::vector<ColliderShape>& out) const {
  const Tilemap* map = GetComponent<Tilemap>();
  if (!map) return;
  float ts = map->tileSize;
  int h = map->height();
  for (const CellRect& r : MergeSolidCells(*map)) {
    Vec2 size{static_cast<float>(r.width) * ts, static_cast<float>(r.bottom - r.top + 1) * ts};
    // Rows count down from the top while y grows upwards: with h = 10, bottom row 9 lands at y =
    // 0.
    Vec2 lowerLeft{static_cast<float>(r.column) * ts, static_cast<float>(h - 1 - r.bottom) * ts};
    out.push_back(ColliderShape::Box(lowerLeft + size * 0.5f + offset, size));
  }
}

} // namespace platform
