/*
 * Plain value arithmetic on two floats, usable in constant expressions except where Length and
 * Distance need a square root.
 */
#pragma once
#include <cmath>

namespace platform {

/// A 2D vector in world units or pixels.
struct Vec2 {
  float x = 0; ///< horizontal component
  float y = 0; ///< vertical component

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  // Compares the floats exactly, so results that differ only by rounding are unequal.
  constexpr bool operator==(const Vec2&) const = default;
  // Components 3 and 4 give 5.
  float Length() const { return std::sqrt(x * x + y * y); }
  static float Distance(Vec2 a, Vec2 b) { return (a - b).Length(); }
};

} // namespace platform
