/*
 * Builds the house-ad options from their defaults and two environment variables, keeping the
 * default load time when its variable is malformed.
 */
#include "platform/host/HouseAdOptions.h"

#include <cstdlib>
#include <string>

#include "platform/log/Log.h"

namespace platform {

HouseAdOptions HouseAdOptions::FromEnvironment() {
  HouseAdOptions o;
  if (const char* fail = std::getenv("TRICKFALL_ADS_FAIL")) o.failLoads = std::string(fail) == "1";
  if (const char* ms = std::getenv("TRICKFALL_ADS_LOAD_MS")) {
    char* end = nullptr;
    long value = std::strtol(ms, &end, 10);
    // The whole text must be a number: "250x" stops strtol at the x and is refused.
    if (end != ms && *end == '\0' && value >= 0 && value <= 60000) o.loadMilliseconds = static_cast<int>(value);
    else Log::Error(std::string("TRICKFALL_ADS_LOAD_MS: \"") + ms + "\" is not a number of milliseconds (0..60000)");
  }
  return o;
}

} // namespace platform
