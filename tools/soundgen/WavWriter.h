#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

/// Writes 16-bit mono PCM WAV files, byte order fixed to little-endian whatever the host.
class WavWriter {
public:
  explicit WavWriter(std::uint32_t sampleRate) : sampleRate_(sampleRate) {}

  /// False when the file cannot be written.
  bool Write(const std::string& path, const std::vector<std::int16_t>& samples) const;

private:
  std::uint32_t sampleRate_;
};

} // namespace soundgen
