/*
 * Describes the fields of one catalogue title to the reflection layer; BuildConfig holds a list of
 * these rows.
 */
#include "core/CatalogueRow.h"

// Built once and returned by reference on later calls. Each quoted name is paired by hand with its
// member, so renaming a member leaves the name in the data unchanged unless the text is edited
// too.
const platform::StructInfo& CatalogueRow::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<CatalogueRow>("CatalogueRow")
          .Field<&CatalogueRow::gameType>("gameType")
          .Field<&CatalogueRow::nameCN>("nameCN")
          .Field<&CatalogueRow::introduceCN>("introduceCN")
          .Field<&CatalogueRow::nameEN>("nameEN")
          .Field<&CatalogueRow::introduceEN>("introduceEN")
          .Field<&CatalogueRow::appleId>("appleId")
          .Field<&CatalogueRow::androidUrl>("androidUrl")
          .Field<&CatalogueRow::tapUrl>("tapUrl")
          .Field<&CatalogueRow::coolApkUrl>("coolApkUrl")
          .Field<&CatalogueRow::kbUrl>("kbUrl")
          .Field<&CatalogueRow::iconFileName>("iconFileName")
          .Field<&CatalogueRow::appleOnly>("appleOnly")
          .Build();
  return info;
}
