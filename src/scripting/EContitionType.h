#pragma once
#include "platform/reflect/EnumNames.h"

/// How a trigger combines its conditions.
enum class EContitionType : int {
  AND = 0,
  OR = 1,
  NOT = 2,
};

template <>
struct platform::EnumNames<EContitionType> {
  static constexpr platform::EnumEntry entries[] = {{"AND", 0}, {"OR", 1}, {"NOT", 2}};
};
