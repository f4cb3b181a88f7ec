#pragma once
#include <string>

/// One entry of the level catalogue.
struct LevelData {
  int levelId = 0;       ///< position in its chapter, from 1
  int chapterId = 0;     ///< chapter number, 1 to 5
  std::string levelName; ///< resource name under "Level/", also the prefix of its hint key
};
