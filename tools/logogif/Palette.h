#pragma once
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "Picture.h"

/// A GIF palette for a few flat-coloured frames: the most used colours first, each a little
/// apart from those chosen before it, so the art's colours stay exact and anti-aliased edges
/// keep enough steps between them.
class Palette {
public:
  /// At most `maxColors` colours for the (opaque) pixels of `frames`.
  static Palette Build(const std::vector<Picture>& frames, int maxColors);

  const std::vector<std::uint32_t>& colors() const { return colors_; }
  /// The nearest colour's index.
  std::uint8_t IndexOf(std::uint32_t argb);

private:
  std::vector<std::uint32_t> colors_;
  std::unordered_map<std::uint32_t, std::uint8_t> nearest_;
};
