// An input script: any text is a script or a reason at frame 0, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/replay/ReplayScript.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto script = platform::ReplayScript::Parse(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
  (void)script;
  return 0;
}
