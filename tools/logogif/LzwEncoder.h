#pragma once
#include <cstdint>
#include <vector>

/// GIF's variable-length LZW for 8-bit colour indices, packed least significant bit first.
class LzwEncoder {
public:
  static constexpr int kMinCodeSize = 8;
  /// The compressed bytes of `indices` (without GIF's sub-block framing).
  static std::vector<std::uint8_t> Encode(const std::vector<std::uint8_t>& indices);
};
