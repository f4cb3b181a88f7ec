#pragma once

namespace platform {

/// An RGBA colour, each channel 0..1.
struct Color {
  float r = 1; ///< red
  float g = 1; ///< green
  float b = 1; ///< blue
  float a = 1; ///< alpha

  constexpr bool operator==(const Color&) const = default;
  static constexpr Color Lerp(Color p, Color q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
  }
  /// From "#RRGGBB" or "#RRGGBBAA"; false when the text is not such a colour.
  static bool FromHex(const char* text, Color& out);
};

} // namespace platform
