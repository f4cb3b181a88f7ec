/*
 * Names nine anchor points and pairs each with its text for reflection.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// Nine-point anchor.
enum class EAnchor : int {
  // Values run in rows of three, each ordered middle, left, right: BottomLeft is 7, so 7 / 3 = row
  // 2 and 7 % 3 = place 1.
  Top = 0,
  TopLeft = 1,
  TopRight = 2,
  Center = 3,
  CenterLeft = 4,
  CenterRight = 5,
  Bottom = 6,
  BottomLeft = 7,
  BottomRight = 8,
};

template <>
struct platform::EnumNames<EAnchor> {
  static constexpr platform::EnumEntry entries[] = {
      {"Top", 0},         {"TopLeft", 1}, {"TopRight", 2},   {"Center", 3},      {"CenterLeft", 4},
      {"CenterRight", 5}, {"Bottom", 6},  {"BottomLeft", 7}, {"BottomRight", 8},
  };
};
