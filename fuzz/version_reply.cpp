// The store server's version reply: any body is a reply or an error, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/data/JsonRecord.h"
#include "store/CheckUpdateData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  CheckUpdateData reply;
  auto read = platform::JsonRecord::Read(std::string_view(reinterpret_cast<const char*>(data), size), reply);
  (void)read;
  return 0;
}
