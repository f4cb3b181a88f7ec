/*
 * Gives each cause of death a fixed number and a name for reflection.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// What killed the player; chooses the lose sound.
enum class ELoseType : int {
  River = 0,
  Spine = 1,
  BlackCloud = 2,
  Sheep = 3,
  ShrubSpine = 4,
  Bomb = 5,
  Saw = 6,
};

template <>
struct platform::EnumNames<ELoseType> {
  // Repeats the enum by hand, so a new value must be added in both places.
  static constexpr platform::EnumEntry entries[] = {
      {"River", 0}, {"Spine", 1}, {"BlackCloud", 2}, {"Sheep", 3}, {"ShrubSpine", 4}, {"Bomb", 5}, {"Saw", 6},
  };
};
