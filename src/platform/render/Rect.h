#pragma once
#include "platform/math/Vec2.h"

namespace platform {

/// An axis-aligned rectangle: the corner with the smallest coordinates and the size.
struct Rect {
  float x = 0;      ///< left edge
  float y = 0;      ///< bottom edge (y up)
  float width = 0;  ///< extent along x
  float height = 0; ///< extent along y

  constexpr float xMax() const { return x + width; }
  constexpr float yMax() const { return y + height; }
  constexpr Vec2 min() const { return {x, y}; }
  constexpr Vec2 size() const { return {width, height}; }
  constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vec2 p) const { return p.x >= x && p.x < xMax() && p.y >= y && p.y < yMax(); }
  constexpr bool Overlaps(const Rect& o) const { return x < o.xMax() && o.x < xMax() && y < o.yMax() && o.y < yMax(); }
  constexpr bool operator==(const Rect&) const = default;
};

} // namespace platform
