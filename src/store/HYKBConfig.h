#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeInfo.h"
#include "store/HYKBGameId.h"

/// The start-up gate's configuration ("Config/HYKB").
struct HYKBConfig {
  std::string checkUpdateUrl;        ///< the store's game-version service
  std::string salt;                  ///< 16 characters signed into each request; never logged
  std::vector<HYKBGameId> gameIds;   ///< the store's id of each title
  std::string storePageUrl;          ///< the desktop's stand-in for the store app: a title's page, "{0}" = its id
  std::vector<std::string> workdays; ///< calendar list of extra working days ("yyyy-MM-dd")
  std::vector<std::string> holidays; ///< calendar list of holidays ("yyyy-MM-dd")

  static const platform::StructInfo& Describe();
};
