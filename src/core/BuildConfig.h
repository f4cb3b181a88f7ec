#pragma once
#include <string>
#include <vector>

#include "core/CatalogueRow.h"
#include "core/EChannelType.h"
#include "core/EGameType.h"
#include "platform/reflect/TypeInfo.h"

/// The per-build configuration in "Config/Build": what the store build is and sells.
struct BuildConfig {
  std::string identifier;                    ///< Android application id
  std::string showVersion;                   ///< version text before the channel suffix
  int curVersion = 0;                        ///< number compared by the update check
  EGameType gameType = EGameType::None;      ///< the title of this build
  bool isDebug = false;                      ///< logging on, debug objects shown
  EChannelType channel = EChannelType::None; ///< the channel on the desktop
  std::string marketDetailsUrl;              ///< store base address for "details?id={0}"
  std::string qqGroupUrl;                    ///< join link of the players' chat group
  std::string developerPageTapTap;           ///< maker's page on TapTap
  std::string developerPageHYKB;             ///< maker's page on HYKB
  std::vector<CatalogueRow> catalogue;       ///< nine titles, then the AppleStore-only three

  static const platform::StructInfo& Describe();
};
