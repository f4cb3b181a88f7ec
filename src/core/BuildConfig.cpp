/*
 * Describes the fields of BuildConfig to the reflection layer, which lets main load the
 * "Config/Build" record into the struct by field name.
 */
#include "core/BuildConfig.h"

// The description is built on the first call and shared afterwards. A new member has to be added
// here as well, or the description won't include it. The catalogue's rows have their own
// description in CatalogueRow.
const platform::StructInfo& BuildConfig::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<BuildConfig>("BuildConfig")
          .Field<&BuildConfig::identifier>("identifier")
          .Field<&BuildConfig::showVersion>("showVersion")
          .Field<&BuildConfig::curVersion>("curVersion")
          .Field<&BuildConfig::gameType>("gameType")
          .Field<&BuildConfig::isDebug>("isDebug")
          .Field<&BuildConfig::channel>("channel")
          .Field<&BuildConfig::marketDetailsUrl>("marketDetailsUrl")
          .Field<&BuildConfig::qqGroupUrl>("qqGroupUrl")
          .Field<&BuildConfig::developerPageTapTap>("developerPageTapTap")
          .Field<&BuildConfig::developerPageHYKB>("developerPageHYKB")
          .Field<&BuildConfig::catalogue>("catalogue")
          .Build();
  return info;
}
