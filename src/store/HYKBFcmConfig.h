#pragma once
#include <string>
#include <vector>

#include "platform/reflect/TypeInfo.h"

/// The anti-addiction service's settings for this build ("Config/HYKBFcm").
struct HYKBFcmConfig {
  float normalPlayTime = 1.5f;       ///< play hours on a normal day
  float holidayPlayTime = 1.5f;      ///< play hours on a holiday
  std::string nightStartTime = "22"; ///< hour the night block starts
  std::string nightEndTime = "8";    ///< hour the night block ends
  std::string defaultPassword;       ///< youth mode's four-digit default password
  std::string contact;               ///< where a player asks to recover the password
  std::vector<std::string> holidays; ///< holiday dates ("yyyy-MM-dd")
  std::vector<std::string> workdays; ///< extra working days ("yyyy-MM-dd")

  static const platform::StructInfo& Describe();
};
