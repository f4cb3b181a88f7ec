/*
 * Lists the distribution channels with their texts.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// The store a build is distributed through.
enum class EChannelType : int {
  AppleStore = 0,
  GooglePlay = 1,
  TapTap = 2,
  CoolApk = 3,
  HYKB = 4,
  Game4399 = 5,
  WDJ = 6,
  None = 7,
};

template <>
struct platform::EnumNames<EChannelType> {
  // main compares these texts to choose the first scene: TapTap (2) becomes "TapTap" and opens
  // "Gate", while "None" opens "Main".
  static constexpr platform::EnumEntry entries[] = {
      {"AppleStore", 0}, {"GooglePlay", 1}, {"TapTap", 2}, {"CoolApk", 3},
      {"HYKB", 4},       {"Game4399", 5},   {"WDJ", 6},    {"None", 7},
  };
};
