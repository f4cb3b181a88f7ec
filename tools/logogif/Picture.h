#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SDL_Surface;

/// An RGBA picture in straight alpha, one 0xAARRGGBB word per pixel, rows top to bottom.
class Picture {
public:
  Picture(int width, int height, std::uint32_t fill);
  Picture(int width, int height, std::vector<std::uint32_t> pixels);
  /// Copies an SDL surface of any format.
  static Picture FromSurface(SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  std::uint32_t At(int x, int y) const { return pixels_[static_cast<std::size_t>(y * width_ + x)]; }
  const std::vector<std::uint32_t>& pixels() const { return pixels_; }
  /// Draws `top` over this picture with its top-left corner at (x, y); the overflow is clipped.
  void Over(const Picture& top, int x, int y);
  /// A new surface with these pixels (the caller frees it).
  SDL_Surface* ToSurface() const;

private:
  int width_;
  int height_;
  std::vector<std::uint32_t> pixels_;
};
