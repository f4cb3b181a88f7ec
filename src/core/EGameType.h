/*
 * Numbers the titles and pairs each with its text for reflection.
 */
#pragma once
#include "platform/reflect/EnumNames.h"

/// The maker's catalogue of titles; None marks no title.
enum class EGameType : int {
  Trickfall = 0,
  PuzzlePaws = 1,
  SkyHopper = 2,
  CandyMiner = 3,
  BlockTower = 4,
  NinjaDash = 5,
  PixelFarm = 6,
  RocketCat = 7,
  WordGarden = 8,
  LavaRun = 9,
  TinyKnight = 10,
  BubbleSort = 11,
  MoonBounce = 12,
  GhostMaze = 13,
  FruitChef = 14,
  DiceHero = 15,
  SnowSlide = 16,
  RiverRaft = 17,
  // None lies between titles, not at the end: 19 and 20 are real titles, so a test such as "less
  // than None" would miss them. Zero is a title as well, which is why the structs start from None
  // explicitly.
  None = 18,
  StarSwing = 19,
  CloudCastle = 20,
};

template <>
struct platform::EnumNames<EGameType> {
  // Repeats each number by hand, so a new title has to be entered in both lists.
  static constexpr platform::EnumEntry entries[] = {
      {"Trickfall", 0},    {"PuzzlePaws", 1},  {"SkyHopper", 2},   {"CandyMiner", 3}, {"BlockTower", 4},
      {"NinjaDash", 5},    {"PixelFarm", 6},   {"RocketCat", 7},   {"WordGarden", 8}, {"LavaRun", 9},
      {"TinyKnight", 10},  {"BubbleSort", 11}, {"MoonBounce", 12}, {"GhostMaze", 13}, {"FruitChef", 14},
      {"DiceHero", 15},    {"SnowSlide", 16},  {"RiverRaft", 17},  {"None", 18},      {"StarSwing", 19},
      {"CloudCastle", 20},
  };
};
