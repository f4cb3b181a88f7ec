// The settings store opened on any file: it reads, moves aside or refuses, never crashes.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  platform::Log::SetEnabled(false);
  namespace fs = std::filesystem;
  // Fixed once per process; the process id keeps parallel fuzzing runs out of each other's files.
  static const fs::path dir = fs::temp_directory_path() / ("trickfall-fuzz-settings-" + std::to_string(::getpid()));
  // Side files left by one input must not influence the next.
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string file = (dir / "settings.db").string();
  std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  {
    // The inner scope destroys the store before its directory is removed.
    platform::Settings settings(file);
    // Exercises a read and a write: with nothing stored, it reads the default 1 and writes 2.
    settings.SetInt("Chapter1MaxLevel", settings.GetInt("Chapter1MaxLevel", 1) + 1);
    settings.RaiseInt("IsChapterOpen2", 1);
  }
  fs::remove_all(dir);
  return 0;
}
