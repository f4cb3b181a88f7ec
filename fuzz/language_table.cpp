// A language table: any bytes are texts or a reason the table is broken, never a crash.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "ui/Localization.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEnabled(false);
  std::map<std::string, std::string> texts;
  Localization::ReadTexts("Fuzz", std::string_view(reinterpret_cast<const char*>(data), size), texts);
  return 0;
}
