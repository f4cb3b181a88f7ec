#pragma once
#include "platform/math/Vec2.h"

namespace platform {

/// An axis-aligned box in world units.
struct Bounds2D {
  Vec2 min; ///< lower-left corner
  Vec2 max; ///< upper-right corner

  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  Vec2 extents() const { return size() * 0.5f; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

} // namespace platform
