/*
 * Lists the entry actions with their texts; zero is a real action, not an empty value.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// Action of a cross-promotion entry.
enum class ETipType : int {
  OPEN_URL = 0,
  APP_STORE = 1,
  QUN = 2,
};

template <>
struct platform::EnumNames<ETipType> {
  static constexpr platform::EnumEntry entries[] = {
      {"OPEN_URL", 0},
      {"APP_STORE", 1},
      {"QUN", 2},
  };
};
