#pragma once
#include <memory>
#include <string>
#include <vector>

namespace platform {

/// A host list of texts ("java.util.ArrayList" of strings on Android).
using HostList = std::vector<std::string>;

/// The anti-addiction service's configuration, as its builder made it.
struct FcmConfig {
  float normalPlayTime = 0;                    ///< play hours on a normal day
  float holidayPlayTime = 0;                   ///< play hours on a holiday
  std::string nightStartTime;                  ///< hour the night block starts
  std::string nightEndTime;                    ///< hour the night block ends
  std::string defaultPassword;                 ///< youth mode's default password
  std::string contact;                         ///< where a player asks to recover the password
  std::shared_ptr<const HostList> holidayList; ///< holiday dates; null when none was passed
  std::shared_ptr<const HostList> workdayList; ///< extra working days; null when none was passed
  std::vector<std::string> builderCalls;       ///< the builder's calls that made it, in order
};

} // namespace platform
