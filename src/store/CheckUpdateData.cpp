/*
 * Describes the reply's code and nested result once, on the first call, and returns that same
 * description afterwards.
 */
#include "store/CheckUpdateData.h"

const platform::StructInfo& CheckUpdateData::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<CheckUpdateData>("CheckUpdateData")
          .Field<&CheckUpdateData::code>("code")
          .Field<&CheckUpdateData::result>("result")
          .Build();
  return info;
}
