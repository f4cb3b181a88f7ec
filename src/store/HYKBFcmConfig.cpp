/*
 * Describes the play-time settings in one static object built on the first call. Play times are
 * fractional hours, 1.5 being 90 minutes, while the night hours are text such as "22" and "8".
 */
#include "store/HYKBFcmConfig.h"

const platform::StructInfo& HYKBFcmConfig::Describe() {
  static const platform::StructInfo info =
      platform::StructBuilder<HYKBFcmConfig>("HYKBFcmConfig")
          .Field<&HYKBFcmConfig::normalPlayTime>("normalPlayTime")
          .Field<&HYKBFcmConfig::holidayPlayTime>("holidayPlayTime")
          .Field<&HYKBFcmConfig::nightStartTime>("nightStartTime")
          .Field<&HYKBFcmConfig::nightEndTime>("nightEndTime")
          .Field<&HYKBFcmConfig::defaultPassword>("defaultPassword")
          .Field<&HYKBFcmConfig::contact>("contact")
          .Field<&HYKBFcmConfig::holidays>("holidays")
          .Field<&HYKBFcmConfig::workdays>("workdays")
          .Build();
  return info;
}
