/*
 * Finds out how long a WAV file plays without loading its samples. Read walks the RIFF chunks,
 * takes the sample layout from the format chunk and stops at the data chunk, whose size length()
 * turns into seconds.
 */
#include "platform/audio/WavInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

std::uint32_t Le32(const unsigned char* p) {
  // The lowest byte comes first: 44 AC 00 00 in hex is 44100. Each byte is widened before
  // shifting, so a high top byte cannot overflow a signed int.
  return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

std::uint16_t Le16(const unsigned char* p) { return std::uint16_t(p[0] | p[1] << 8); }

bool ReadBytes(std::ifstream& in, unsigned char* out, std::streamsize n) {
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out), n));
}

} // namespace

float WavInfo::length() const {
  long bytesPerFrame = long(channels) * (bitsPerSample / 8);
  if (sampleRate <= 0 || bytesPerFrame <= 0) return 0;
  // 16-bit stereo has 4 bytes per frame, so 176400 bytes at 44100 Hz last 1 second. The integer
  // division drops an incomplete last frame.
  return float(double(dataBytes / bytesPerFrame) / sampleRate);
}

Result<WavInfo> WavInfo::Read(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Result<WavInfo>::Fail(file + ": cannot be read");
  unsigned char riff[12];
  if (!ReadBytes(in, riff, 12) || std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0)
    return Result<WavInfo>::Fail(file + ": not a RIFF WAVE file");
  in.seekg(0, std::ios::end);
  const long fileSize = static_cast<long>(in.tellg());
  // The first chunk follows the 12-byte RIFF header.
  in.seekg(12);
  WavInfo info;
  bool haveFormat = false;
  unsigned char chunk[8];
  while (ReadBytes(in, chunk, 8)) {
    const long size = static_cast<long>(Le32(chunk + 4));
    const long body = static_cast<long>(in.tellg());
    if (std::memcmp(chunk, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !ReadBytes(in, fmt, 16)) return Result<WavInfo>::Fail(file + ": short format chunk");
      info.channels = Le16(fmt + 2);
      info.sampleRate = static_cast<int>(Le32(fmt + 4));
      info.bitsPerSample = Le16(fmt + 14);
      haveFormat = true;
    } else if (std::memcmp(chunk, "data", 4) == 0) {
      if (!haveFormat) return Result<WavInfo>::Fail(file + ": sample data before the format chunk");
      // Streamed writers leave the size unset; the file's end is what counts.
      info.dataBytes = std::min(size, fileSize - body);
      // A data chunk without any bytes is accepted and has length 0.
      if (info.length() <= 0 && info.dataBytes > 0) return Result<WavInfo>::Fail(file + ": unusable sample format");
      return {info, {}};
    }
    // Chunks are padded to an even size: a 5-byte body at offset 20 puts the next chunk at 26.
    // Counting from body also skips whatever a format chunk holds beyond its first 16 bytes.
    in.seekg(body + size + (size & 1));
  }
  return Result<WavInfo>::Fail(file + (haveFormat ? ": no sample data" : ": no format chunk"));
}

} // namespace platform
