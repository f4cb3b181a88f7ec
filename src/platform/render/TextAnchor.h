#pragma once
#include "platform/math/Vec2.h"
#include "platform/reflect/EnumNames.h"

namespace platform {

/// Where a text or a group of cells sits inside its box.
enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};

/// The anchor as fractions of the box: x 0 left .. 1 right, y 0 bottom .. 1 top.
constexpr Vec2 AnchorFraction(TextAnchor a) {
  int i = static_cast<int>(a);
  return {static_cast<float>(i % 3) * 0.5f, 1.0f - static_cast<float>(i / 3) * 0.5f};
}

template <>
struct EnumNames<TextAnchor> {
  static constexpr EnumEntry entries[] = {
      {"UpperLeft", 0},   {"UpperCenter", 1}, {"UpperRight", 2},  {"MiddleLeft", 3}, {"MiddleCenter", 4},
      {"MiddleRight", 5}, {"LowerLeft", 6},   {"LowerCenter", 7}, {"LowerRight", 8}};
};

} // namespace platform
