#pragma once
#include "platform/reflect/EnumNames.h"

/// The two positions of a level switch.
enum class SwitchState : int {
  Off = 0,
  On = 1,
};

template <>
struct platform::EnumNames<SwitchState> {
  static constexpr platform::EnumEntry entries[] = {{"Off", 0}, {"On", 1}};
};
