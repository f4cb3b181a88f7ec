#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

/// An RGB picture held in memory (a camera snapshot), 8 bits per channel, rows from the top.
struct Picture {
  int width = 0;                 ///< pixels
  int height = 0;                ///< pixels
  std::vector<std::uint8_t> rgb; ///< width × height × 3 bytes

  /// Writes it as a PNG file (created or replaced); false (logged) on failure.
  bool SavePng(const std::string& file) const;
};

} // namespace platform
