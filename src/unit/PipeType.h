#pragma once
#include "platform/reflect/EnumNames.h"

/// Which way a pipe carries the player: up through its top, or down through its bottom.
enum class PipeType : int {
  Top = 0,
  Bottom = 1,
};

template <>
struct platform::EnumNames<PipeType> {
  static constexpr platform::EnumEntry entries[] = {{"Top", 0}, {"Bottom", 1}};
};
