/*
 * Describes one title-to-id row in a static object built on the first call.
 */
#include "store/HYKBGameId.h"

const platform::StructInfo& HYKBGameId::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<HYKBGameId>("HYKBGameId")
          .Field<&HYKBGameId::gameType>("gameType")
          .Field<&HYKBGameId::gameId>("gameId")
          .Build();
  return info;
}
