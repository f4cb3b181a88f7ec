#pragma once
#include "platform/reflect/EnumNames.h"

/// The border of the camera view an object snaps to.
enum class EAdjustPosition : int {
  TOP = 0,
  BOTTOM = 1,
  LEFT = 2,
  RIGHT = 3,
};

template <>
struct platform::EnumNames<EAdjustPosition> {
  static constexpr platform::EnumEntry entries[] = {{"TOP", 0}, {"BOTTOM", 1}, {"LEFT", 2}, {"RIGHT", 3}};
};
