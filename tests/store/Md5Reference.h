/*
 * Computes an MD5 digest as lower-case hex, for comparison with the game's own. The text is padded
 * to whole 64-byte blocks, each block is mixed into four 32-bit words, and the words are printed
 * at the end.
 */
#pragma once
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

/// MD5 as RFC 1321 describes it, written out here so the game's digest is checked against an
/// implementation that shares nothing with it.
inline std::string Md5Reference(std::string_view text) {
  static const int shifts[64] = {
      7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
      14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
      4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21};
  std::uint32_t k[64];
  // The constants are derived from the sine function instead of being listed.
  for (int i = 0; i < 64; ++i)
    k[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
  std::string message(text);
  std::uint64_t bits = static_cast<std::uint64_t>(message.size()) * 8;
  // For "abc" the marker makes 4 bytes, zeros fill up to 56, and the bit length 24 completes one
  // block of 64. A text of 56 bytes needs a second block.
  message += static_cast<char>(0x80);
  while (message.size() % 64 != 56) message += '\0';
  for (int i = 0; i < 8; ++i) message += static_cast<char>((bits >> (8 * i)) & 0xff);
  std::uint32_t h[4] = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  for (size_t chunk = 0; chunk < message.size(); chunk += 64) {
    std::uint32_t m[16];
    for (int i = 0; i < 16; ++i) {
      m[i] = 0;
      for (int b = 0; b < 4; ++b)
        m[i] |= static_cast<std::uint32_t>(static_cast<unsigned char>(message[chunk + 4 * i + b])) << (8 * b);
    }
    std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3];
    for (int i = 0; i < 64; ++i) {
      std::uint32_t f;
      int g;
      if (i < 16) {
        f = (b & c) | (~b & d);
        g = i;
      } else if (i < 32) {
        f = (d & b) | (~d & c);
        g = (5 * i + 1) % 16;
      } else if (i < 48) {
        f = b ^ c ^ d;
        g = (3 * i + 5) % 16;
      } else {
        f = c ^ (b | ~d);
        g = (7 * i) % 16;
      }
      // Unsigned sums wrap modulo 2^32, as the algorithm requires.
      std::uint32_t rotated = a + f + k[i] + m[g];
      a = d;
      d = c;
      c = b;
      // The shifts run from 4 to 23, so neither side shifts by 0 or 32.
      b += (rotated << shifts[i]) | (rotated >> (32 - shifts[i]));
    }
    h[0] += a;
    h[1] += b;
    h[2] += c;
    h[3] += d;
  }
  std::string out;
  char byte[3];
  for (std::uint32_t word : h)
    for (int i = 0; i < 4; ++i) {
      // The low byte of each word comes first.
      std::snprintf(byte, sizeof byte, "%02x", (word >> (8 * i)) & 0xff);
      out += byte;
    }
  return out;
}
