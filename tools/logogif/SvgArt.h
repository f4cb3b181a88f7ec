#pragma once
#include <string>

#include "Picture.h"

/// One of the game's SVG sprites, placed on a canvas by an SVG transform and rasterised by
/// SDL2_image, so every frame is drawn from the art itself rather than from a scaled bitmap.
class SvgArt {
public:
  /// Reads `file`; exits with a message naming it when it cannot be read.
  explicit SvgArt(const std::string& file);
  /// The markup inside the sprite's <svg> element, for `Rasterise`.
  const std::string& body() const { return body_; }
  /// Rasterises several placed bodies (`<g transform=...>` groups) on a width × height canvas.
  static Picture Rasterise(const std::string& groups, int width, int height);

private:
  std::string body_;
};
