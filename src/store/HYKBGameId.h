#pragma once
#include <string>

#include "core/EGameType.h"
#include "platform/reflect/TypeInfo.h"

/// One row of the per-title store-id table.
struct HYKBGameId {
  EGameType gameType = EGameType::None; ///< the title
  std::string gameId;                   ///< its game id on the HYKB store (five or six digits)

  static const platform::StructInfo& Describe();
};
