#pragma once
#include <string>

namespace platform {

/// Why an ad network could not load or show an ad.
struct AdError {
  int code = 0;        ///< the network's error number
  std::string message; ///< the network's explanation
};

} // namespace platform
