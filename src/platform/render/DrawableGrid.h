#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/render/Rect.h"

namespace platform {

class Drawable;

/// Where sprites lie, by square cells of the world, so that a frame asks only those near the
/// view where they are: the cost of a drawn frame follows what is on screen, not the level's size.
/// A sprite is filed under the bounds it had when last asked; the renderer files it again when it
/// or a parent moves, and each time it asks it.
class DrawableGrid {
public:
  /// Files `d` under `bounds`, taking it out of where it was; nothing to do when it is filed there.
  void Insert(Drawable& d, const Rect& bounds);
  void Erase(Drawable& d);
  bool Contains(const Drawable& d) const { return filed_.contains(&d); }
  /// Every filed drawable whose cells meet `area`, each once.
  void Near(const Rect& area, std::vector<Drawable*>& out);

private:
  struct Cells {
    int x0, y0, x1, y1; ///< inclusive
  };
  struct Filed {
    Drawable* drawable;
    Rect bounds;
    Cells cells;
    std::uint64_t seen = 0; ///< the last query that listed it
  };
  static constexpr float kCell = 8;      ///< world units a side
  static constexpr int kMaxCells = 4096; ///< larger bounds go in the list asked every time
  static Cells CellsOf(const Rect& r);
  static std::int64_t Key(int x, int y) { return (static_cast<std::int64_t>(x) << 32) ^ static_cast<std::uint32_t>(y); }
  void Unfile(const Filed& f);

  std::unordered_map<std::int64_t, std::vector<Drawable*>> cells_;
  std::unordered_map<const Drawable*, Filed> filed_;
  std::vector<Drawable*> everywhere_; ///< too large for cells
  std::uint64_t query_ = 0;
};

} // namespace platform
