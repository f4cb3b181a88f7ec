/*
 * Parses a hex colour by reading two digits per channel, and leaves `out` untouched on failure.
 */
#include "platform/math/Color.h"

#include <cstring>

namespace platform {
namespace {
int Hex(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
} // namespace

bool Color::FromHex(const char* text, Color& out) {
  size_t n = std::strlen(text);
  if (text[0] != '#' || (n != 7 && n != 9)) return false;
  float channels[4] = {1, 1, 1, 1};
  // Seven characters give three passes and nine give four, so "#FF8000" becomes 1, 0.502, 0 with
  // alpha still 1.
  for (size_t i = 0; i * 2 + 1 < n; ++i) {
    int hi = Hex(text[1 + i * 2]), lo = Hex(text[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
  }
  out = {channels[0], channels[1], channels[2], channels[3]};
  return true;
}

} // namespace platform
