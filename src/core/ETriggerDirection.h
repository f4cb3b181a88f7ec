#pragma once
#include "platform/reflect/EnumNames.h"

/// The side of a trigger's object from which the other object came.
enum class ETriggerDirection : int {
  None = 0,
  Top = 1,
  Bottom = 2,
  Left = 3,
  Right = 4,
};

template <>
struct platform::EnumNames<ETriggerDirection> {
  static constexpr platform::EnumEntry entries[] = {
      {"None", 0}, {"Top", 1}, {"Bottom", 2}, {"Left", 3}, {"Right", 4},
  };
};
