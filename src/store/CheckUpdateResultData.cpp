/*
 * Describes the reply's detail fields in one static object built on the first call; even
 * force_update is text, so it is compared with "-1" as a string, not as a number.
 */
#include "store/CheckUpdateResultData.h"

const platform::StructInfo& CheckUpdateResultData::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<CheckUpdateResultData>("CheckUpdateResultData")
          .Field<&CheckUpdateResultData::msg>("msg")
          .Field<&CheckUpdateResultData::download_url>("download_url")
          .Field<&CheckUpdateResultData::force_update>("force_update")
          .Field<&CheckUpdateResultData::tiptxt>("tiptxt")
          .Field<&CheckUpdateResultData::last_client_version>("last_client_version")
          .Build();
  return info;
}
