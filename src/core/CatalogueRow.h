#pragma once
#include <string>

#include "core/EGameType.h"
#include "platform/reflect/TypeInfo.h"

/// One title as the build's configuration lists it, in both languages.
struct CatalogueRow {
  EGameType gameType = EGameType::None; ///< which title
  std::string nameCN;                   ///< Chinese name
  std::string introduceCN;              ///< Chinese one-line introduction
  std::string nameEN;                   ///< English name
  std::string introduceEN;              ///< English one-line introduction
  std::string appleId;                  ///< App Store id
  std::string androidUrl;               ///< GooglePlay page
  std::string tapUrl;                   ///< TapTap page
  std::string coolApkUrl;               ///< CoolApk page
  std::string kbUrl;                    ///< HYKB page
  std::string iconFileName;             ///< icon under "UI/Art/ICON/"
  bool appleOnly = false;               ///< listed only in AppleStore builds

  static const platform::StructInfo& Describe();
};
