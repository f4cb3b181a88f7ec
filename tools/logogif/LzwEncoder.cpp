/*
 * Turns a run of palette indices into one LZW code stream. Encode grows a table of (prefix code,
 * next index) pairs, emits the code of the longest match when the next index breaks it, and starts
 * again from a clear code when the table is full. BitWriter packs the codes, whose width changes,
 * into bytes.
 */
#include "LzwEncoder.h"

#include <cstddef>
#include <unordered_map>

namespace {

constexpr int kMaxCodes = 4096; // 12-bit codes

class BitWriter {
public:
  void Put(int code, int size) {
    // At most 7 bits wait here, so a 12-bit code makes 19 and fits in 32. Put(256, 9) writes 0x00
    // and keeps one set bit.
    buffer_ |= static_cast<std::uint32_t>(code) << bits_;
    bits_ += size;
    while (bits_ >= 8) {
      out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
      buffer_ >>= 8;
      bits_ -= 8;
    }
  }
  // Pads the last byte with zero bits. It moves the bytes out, so it must be the last call.
  std::vector<std::uint8_t> Finish() {
    if (bits_ > 0) out_.push_back(static_cast<std::uint8_t>(buffer_ & 0xFF));
    return std::move(out_);
  }

private:
  std::vector<std::uint8_t> out_;
  std::uint32_t buffer_ = 0;
  int bits_ = 0;
};

} // namespace

std::vector<std::uint8_t> LzwEncoder::Encode(const std::vector<std::uint8_t>& indices) {
  const int clear = 1 << kMinCodeSize, end = clear + 1;
  std::unordered_map<std::uint32_t, int> table;
  int next = clear + 2, codeSize = kMinCodeSize + 1;
  BitWriter out;
  out.Put(clear, codeSize);
  if (indices.empty()) {
    out.Put(end, codeSize);
    return out.Finish();
  }
  int prefix = indices[0];
  for (std::size_t i = 1; i < indices.size(); ++i) {
    // A prefix stays below 4096, so it and the index fill 20 bits without clashing.
    std::uint32_t key = (static_cast<std::uint32_t>(prefix) << 8) | indices[i];
    if (auto it = table.find(key); it != table.end()) {
      prefix = it->second;
      continue;
    }
    out.Put(prefix, codeSize);
    table[key] = next++;
    // The decoder adds its entry one code later, so it widens when `next` passes the limit.
    if (next > (1 << codeSize) && codeSize < 12) ++codeSize;
    // Code 4095 has just been assigned and 12 bits can't name another, so both sides restart with
    // 9-bit codes.
    if (next == kMaxCodes) {
      out.Put(clear, codeSize);
      table.clear();
      next = clear + 2;
      codeSize = kMinCodeSize + 1;
    }
    prefix = indices[i];
  }
  out.Put(prefix, codeSize);
  out.Put(end, codeSize);
  return out.Finish();
}
