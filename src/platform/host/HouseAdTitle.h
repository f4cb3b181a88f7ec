#pragma once
#include <string>

namespace platform {

/// One of our own titles that an ad network may promote when it has nothing else.
struct HouseAdTitle {
  std::string name;      ///< display name in the player's language
  std::string introduce; ///< one-line introduction in the player's language
  std::string url;       ///< store page opened when the promotion is clicked
};

} // namespace platform
