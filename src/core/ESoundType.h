/*
 * Numbers the sound effects and pairs each with the text that names its clip.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// Sound effects; the name is also the clip's resource name under "Sound/".
enum class ESoundType : int {
  // There is no "no sound" value; zero is a real effect.
  UIButtonClick = 0,
  GetThing = 1,
  CloudTrap = 2,
  DoorOpen1 = 3,
  Spring = 4,
  Success1 = 5,
  StoneDoor = 6,
  ShrubSpine = 7,
  Bomb = 8,
  FallIntoWater = 9,
  SpineHit = 10,
  SpineOut = 11,
  Jump = 12,
  BoxDown = 13,
  Sheep = 14,
};

template <>
struct platform::EnumNames<ESoundType> {
  // Changing a text changes the clip asked for: "Spring" given to SoundManager's PlayAudio loads
  // "Sound/Spring".
  static constexpr platform::EnumEntry entries[] = {
      {"UIButtonClick", 0}, {"GetThing", 1},  {"CloudTrap", 2},  {"DoorOpen1", 3}, {"Spring", 4},
      {"Success1", 5},      {"StoneDoor", 6}, {"ShrubSpine", 7}, {"Bomb", 8},      {"FallIntoWater", 9},
      {"SpineHit", 10},     {"SpineOut", 11}, {"Jump", 12},      {"BoxDown", 13},  {"Sheep", 14},
  };
};
