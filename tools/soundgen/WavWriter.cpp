/*
 * Builds the whole WAV image in memory, a 44-byte header followed by the samples, then writes it
 * to disk in one call.
 */
#include "WavWriter.h"

#include <fstream>

namespace soundgen {

namespace {

void Put(std::vector<char>& out, std::uint32_t value, int bytes) {
  // Low byte first by shifting, so host byte order is irrelevant: 0x1234 in two bytes gives 34 12.
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

void PutTag(std::vector<char>& out, const char* tag) { out.insert(out.end(), tag, tag + 4); }

} // namespace

bool WavWriter::Write(const std::string& path, const std::vector<std::int16_t>& samples) const {
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  std::vector<char> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // Counts everything after this field: 100 samples give 36 + 200 = 236.
  Put(out, 36 + dataBytes, 4);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put(out, 16, 4);
  Put(out, 1, 2); // PCM
  Put(out, 1, 2); // mono
  Put(out, sampleRate_, 4);
  Put(out, sampleRate_ * 2, 4);
  Put(out, 2, 2);
  Put(out, 16, 2);
  PutTag(out, "data");
  Put(out, dataBytes, 4);
  for (const std::int16_t s : samples) Put(out, static_cast<std::uint16_t>(s), 2);
  std::ofstream file(path, std::ios::binary);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // A failed open also leaves the stream false here.
  return static_cast<bool>(file);
}

} // namespace soundgen
