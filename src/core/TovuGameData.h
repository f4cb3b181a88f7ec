#pragma once
#include <string>

#include "core/EGameType.h"
#include "platform/reflect/TypeInfo.h"

/// One title of the maker's catalogue, localized for the player.
struct TovuGameData {
  EGameType gameType = EGameType::None; ///< which title
  std::string name;                     ///< display name in the player's language
  std::string introduce;                ///< one-line introduction in the player's language
  std::string appleId;                  ///< numeric App Store id, as text
  std::string androidUrl;               ///< store page on GooglePlay
  std::string android_TAP_URL;          ///< store page on TapTap
  std::string android_KB_URL;           ///< store page on HYKB
  std::string android_COOL_URL;         ///< store page on CoolApk
  std::string iconName;                 ///< icon under "UI/Art/ICON/"
  std::string imagePath;                ///< always empty
};
