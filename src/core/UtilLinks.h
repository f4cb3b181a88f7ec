#pragma once
#include <string>

/// Store pages and the maker's links, opened by the system's handler.
class UtilLinks {
public:
  static void OpenOnMarket(const std::string& bundleId);
  static void JionQQ();
  static void MoreGame();
};
