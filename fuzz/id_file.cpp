// The device id file on external storage: any bytes give an id or none, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "store/HYKBManager.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEnabled(false);
  static const std::string file =
      (std::filesystem::temp_directory_path() / ("trickfall-fuzz-tovu-" + std::to_string(::getpid()) + ".txt"))
          .string();
  std::ofstream(file, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  HYKBManager reader;
  reader.txtDir = file;
  reader.ReadTovuTxt();
  return 0;
}
