/*
 * Lists the controller's states with their texts.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// State of the game controller.
enum class EGameState : int {
  None = 0,
  Menu = 1,
  Game = 2,
  // Separate from Game, so a test for Game alone is false during a pause.
  GamePause = 3,
};

template <>
struct platform::EnumNames<EGameState> {
  static constexpr platform::EnumEntry entries[] = {
      {"None", 0},
      {"Menu", 1},
      {"Game", 2},
      {"GamePause", 3},
  };
};
