/*
 * Holds pixels in memory, composites one picture over another, and converts to and from SDL
 * surfaces. Both conversions use ARGB8888, whose packed 32-bit layout matches the stored words, so
 * rows are copied without touching single pixels. Over clips first and then blends pixel by pixel.
 */
#include "Picture.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
  std::uint32_t a = src >> 24;
  // The two shortcuts also keep outA above 0, so the division below is defined.
  if (a == 255) return src;
  if (a == 0) return dst;
  std::uint32_t da = dst >> 24;
  std::uint32_t outA = a + da * (255 - a) / 255;
  auto channel = [&](int shift) {
    std::uint32_t s = (src >> shift) & 0xFF, d = (dst >> shift) & 0xFF;
    // Weights each colour by its alpha, then divides by the result's alpha to return to straight
    // alpha; the last term rounds to nearest. 0x80FFFFFF over opaque black gives 0xFF808080.
    return (s * a * 255 + d * da * (255 - a) + outA * 255 / 2) / (outA * 255);
  };
  return (outA << 24) | (channel(16) << 16) | (channel(8) << 8) | channel(0);
}

} // namespace

Picture::Picture(int width, int height, std::uint32_t fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {}

// `pixels` must hold width * height words, row by row, as At indexes it without a check.
Picture::Picture(int width, int height, std::vector<std::uint32_t> pixels)
    : width_(width), height_(height), pixels_(std::move(pixels)) {}

Picture Picture::FromSurface(SDL_Surface* surface) {
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  Picture p(argb->w, argb->h, 0);
  // Copies row by row because a surface's pitch may be wider than its pixels.
  for (int y = 0; y < argb->h; ++y)
    std::memcpy(
        &p.pixels_[static_cast<size_t>(y * p.width_)], static_cast<const Uint8*>(argb->pixels) + y * argb->pitch,
        static_cast<size_t>(p.width_) * 4);
  SDL_FreeSurface(argb);
  return p;
}

void Picture::Over(const Picture& top, int x, int y) {
  // With x = -3 drawing starts at column 0 and reads column 3 of `top`. Without overlap the ranges
  // are empty and nothing is drawn.
  int x0 = std::max(0, x), x1 = std::min(width_, x + top.width_);
  int y0 = std::max(0, y), y1 = std::min(height_, y + top.height_);
  for (int row = y0; row < y1; ++row)
    for (int col = x0; col < x1; ++col) {
      std::uint32_t& d = pixels_[static_cast<size_t>(row * width_ + col)];
      d = Blend(top.At(col - x, row - y), d);
    }
}

SDL_Surface* Picture::ToSurface() const {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < height_; ++y)
    std::memcpy(
        static_cast<Uint8*>(s->pixels) + y * s->pitch, &pixels_[static_cast<size_t>(y * width_)],
        static_cast<size_t>(width_) * 4);
  return s;
}
