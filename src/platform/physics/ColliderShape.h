#pragma once
// Private to its folder: only the sources beside it include it.
#include <vector>

#include "platform/math/Vec2.h"

namespace platform {

/// One convex piece of a collider, in its object's space before the object's scale.
struct ColliderShape {
  enum class Kind { Box, Circle, Polygon };
  Kind kind = Kind::Box;    ///< which of the fields below describe it
  Vec2 center;              ///< box or circle centre
  Vec2 size;                ///< box width and height
  float radius = 0;         ///< circle radius
  std::vector<Vec2> points; ///< convex polygon, at most 8 points

  static ColliderShape Box(Vec2 center, Vec2 size) { return {Kind::Box, center, size, 0, {}}; }
  static ColliderShape Circle(Vec2 center, float radius) { return {Kind::Circle, center, {}, radius, {}}; }
  static ColliderShape Polygon(std::vector<Vec2> points) { return {Kind::Polygon, {}, {}, 0, std::move(points)}; }
};

} // namespace platform
