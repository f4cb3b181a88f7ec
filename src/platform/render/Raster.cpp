#include "platform/render/Raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <type_traits>

namespace platform {
namespace {

Uint32* FrameRow(SDL_Surface& frame, int y) { return static_cast<Uint32*>(frame.pixels) + y * (frame.pitch / 4); }

/// x / 255 rounded down, for x < 65535; on the two 16-bit lanes of 0x00FF00FF at once.
constexpr Uint32 Div255Pair(Uint32 x) { return ((x + ((x >> 8) & 0xFF00FFu) + 0x10001u) >> 8) & 0xFF00FFu; }

/// A straight-alpha pixel, tinted unless `Plain`, over an opaque frame pixel. Exact for every
/// alpha, so runs only decide how much work a pixel gets, never its colour.
template <bool Plain>
[[gnu::always_inline]] inline Uint32 Over(Uint32 p, Uint32 q, const Tint8& t) {
  Uint32 a = p >> 24;
  if constexpr (!Plain) {
    Uint32 r = ((p >> 16) & 0xFF) * t.r / 255, g = ((p >> 8) & 0xFF) * t.g / 255, b = (p & 0xFF) * t.b / 255;
    p = (r << 16) | (g << 8) | b;
    a = a * t.a / 255;
  }
  Uint32 k = 255 - a;
  Uint32 rb = Div255Pair((p & 0xFF00FFu) * a + (q & 0xFF00FFu) * k + 0x7F007Fu);
  Uint32 g = Div255Pair(((p >> 8) & 0xFFu) * a + ((q >> 8) & 0xFFu) * k + 0x7Fu);
  return 0xFF000000u | rb | (g << 8);
}

/// Draws one sampled pixel: clear ones leave the frame, opaque untinted ones replace it.
template <bool Plain>
[[gnu::always_inline]] inline void Put(Uint32& q, Uint32 p, const Tint8& t) {
  Uint32 a = p >> 24;
  if (a == 0) return;
  q = Plain && a == 255 ? p : Over<Plain>(p, q, t);
}

/// Runs `draw` with the tint's plainness as a compile-time constant.
template <class F>
void ByTint(const Tint8& t, F&& draw) {
  if (t.plain()) draw(std::true_type{});
  else draw(std::false_type{});
}

/// Per channel a + (b - a) · f / 256, two channels per multiply.
Uint32 Lerp(Uint32 a, Uint32 b, Uint32 f) {
  Uint32 g = 256 - f;
  Uint32 rb = (((a & 0xFF00FFu) * g + (b & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  Uint32 ag = ((((a >> 8) & 0xFF00FFu) * g + ((b >> 8) & 0xFF00FFu) * f) >> 8) & 0xFF00FFu;
  return rb | (ag << 8);
}

} // namespace

void Raster::FreeSurface::operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }

Raster::Raster(SDL_Surface* pixels) : pixels_(pixels) { FindRuns(); }

int Raster::width() const { return pixels_->w; }

int Raster::height() const { return pixels_->h; }

const Uint32* Raster::Row(int y) const {
  return static_cast<const Uint32*>(pixels_->pixels) + y * (pixels_->pitch / 4);
}

void Raster::FindRuns() {
  rowStart_.reserve(static_cast<size_t>(height()) + 1);
  for (int y = 0; y < height(); ++y) {
    rowStart_.push_back(static_cast<int>(runs_.size()));
    const Uint32* s = Row(y);
    for (int x = 0; x < width();) {
      Uint32 a = s[x] >> 24;
      if (a == 0) {
        ++x;
        continue;
      }
      int begin = x;
      bool opaque = a == 255;
      while (x < width() && (s[x] >> 24) != 0 && ((s[x] >> 24) == 255) == opaque) ++x;
      runs_.push_back({begin, x, opaque});
    }
  }
  rowStart_.push_back(static_cast<int>(runs_.size()));
}

bool Raster::Covers(int x, int y, int width, Rows rows) const {
  if (rows.begin < y || rows.end > y + height()) return false;
  for (int row = rows.begin - y; row < rows.end - y; ++row) {
    auto first = runs_.begin() + rowStart_[row], last = runs_.begin() + rowStart_[row + 1];
    if (std::none_of(first, last, [&](const Run& r) { return r.opaque && r.begin <= -x && r.end >= width - x; }))
      return false;
  }
  return true;
}

void Raster::Draw(SDL_Surface& frame, int x, int y, Tint8 tint, Rows rows) const {
  int x0 = std::max(0, x) - x, x1 = std::min(frame.w, x + width()) - x;
  int y0 = std::max({0, y, rows.begin}), y1 = std::min({frame.h, y + height(), rows.end});
  ByTint(tint, [&](auto plain) {
    constexpr bool kPlain = decltype(plain)::value;
    for (int row = y0; row < y1; ++row) {
      const Uint32* s = Row(row - y) + x0;
      Uint32* d = FrameRow(frame, row) + x + x0;
      for (int i = rowStart_[row - y]; i < rowStart_[row - y + 1]; ++i) {
        int b = std::max(runs_[i].begin, x0) - x0, e = std::min(runs_[i].end, x1) - x0;
        if (b >= e) continue;
        if (kPlain && runs_[i].opaque) {
          std::memcpy(d + b, s + b, static_cast<size_t>(e - b) * sizeof(Uint32));
          continue;
        }
        for (int k = b; k < e; ++k) d[k] = Over<kPlain>(s[k], d[k], tint);
      }
    }
  });
}

void Raster::DrawStretched(SDL_Surface& frame, const SDL_Rect& from, const SDL_Rect& to, Tint8 tint, Rows rows) const {
  if (from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return;
  // Source steps in 16.16 fixed point, sampling at the middle of each target pixel.
  std::int64_t stepX = (static_cast<std::int64_t>(from.w) << 16) / to.w;
  std::int64_t stepY = (static_cast<std::int64_t>(from.h) << 16) / to.h;
  int x0 = std::max(0, to.x), x1 = std::min(frame.w, to.x + to.w);
  int y0 = std::max({0, to.y, rows.begin}), y1 = std::min({frame.h, to.y + to.h, rows.end});
  ByTint(tint, [&](auto plain) {
    constexpr bool kPlain = decltype(plain)::value;
    for (int row = y0; row < y1; ++row) {
      const Uint32* s = Row(from.y + static_cast<int>((stepY / 2 + (row - to.y) * stepY) >> 16)) + from.x;
      Uint32* d = FrameRow(frame, row);
      std::int64_t u = stepX / 2 + (x0 - to.x) * stepX;
      for (int col = x0; col < x1; ++col, u += stepX) Put<kPlain>(d[col], s[u >> 16], tint);
    }
  });
}

void Raster::Fill(SDL_Surface& frame, const SDL_Rect& to, Tint8 color, Rows rows) {
  int x0 = std::max(0, to.x), x1 = std::min(frame.w, to.x + to.w);
  int y0 = std::max({0, to.y, rows.begin}), y1 = std::min({frame.h, to.y + to.h, rows.end});
  if (x0 >= x1 || color.a == 0) return;
  Uint32 solid = 0xFF000000u | (color.r << 16) | (color.g << 8) | color.b;
  // The colour's share of each pixel is the same everywhere, so it is worked out once.
  Uint32 a = color.a, k = 255 - a;
  Uint32 rb = (solid & 0xFF00FFu) * a + 0x7F007Fu, g = color.g * a + 0x7Fu;
  for (int row = y0; row < y1; ++row) {
    Uint32* d = FrameRow(frame, row);
    if (a == 255) {
      SDL_Rect line{x0, row, x1 - x0, 1};
      SDL_FillRect(&frame, &line, solid);
      continue;
    }
    for (int col = x0; col < x1; ++col) {
      Uint32 q = d[col];
      d[col] = 0xFF000000u | Div255Pair(rb + (q & 0xFF00FFu) * k) | (Div255Pair(g + ((q >> 8) & 0xFFu) * k) << 8);
    }
  }
}

void Raster::InsideSpan(float u, float du, float limit, int& first, int& last) {
  // Columns t with 0 <= u + du·t < limit, widened by one; each pixel is still checked.
  if (std::fabs(du) < 1e-4f) {
    if (u < -1 || u > limit + 1) last = first;
    return;
  }
  float a = std::clamp(-u / du, -1e6f, 1e6f), b = std::clamp((limit - u) / du, -1e6f, 1e6f);
  if (a > b) std::swap(a, b);
  first = std::max(first, static_cast<int>(std::floor(a)) - 1);
  last = std::min(last, static_cast<int>(std::ceil(b)) + 1);
}

TurnedRaster Raster::Turned(int pivotX, int pivotY, float degrees) const {
  float rad = degrees * std::numbers::pi_v<float> / 180;
  float c = std::cos(rad), s = std::sin(rad);
  // The box around the turned corners; on screen (rows down) a corner at (cx, cy) from the
  // pivot lands at (c·cx + s·cy, c·cy - s·cx).
  float minX = 0, maxX = 0, minY = 0, maxY = 0;
  for (int cx : {-pivotX, width() - pivotX})
    for (int cy : {-pivotY, height() - pivotY}) {
      minX = std::min(minX, c * cx + s * cy);
      maxX = std::max(maxX, c * cx + s * cy);
      minY = std::min(minY, c * cy - s * cx);
      maxY = std::max(maxY, c * cy - s * cx);
    }
  int bx0 = static_cast<int>(std::floor(pivotX + minX)), bx1 = static_cast<int>(std::ceil(pivotX + maxX));
  int by0 = static_cast<int>(std::floor(pivotY + minY)), by1 = static_cast<int>(std::ceil(pivotY + maxY));
  SDL_Surface* out =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, bx1 - bx0), std::max(1, by1 - by0), 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return {};
  if (width() >= 2 && height() >= 2) Sample(*out, bx0 - pivotX, by0 - pivotY, c, s, pivotX, pivotY);
  return {std::make_unique<Raster>(out), bx0, by0};
}

void Raster::Sample(SDL_Surface& out, int left, int top, float c, float s, int pivotX, int pivotY) const {
  // Samples are taken between four pixels; (w - 1) × (h - 1) keeps all four inside.
  const int limitU = (width() - 1) << 16, limitV = (height() - 1) << 16;
  const int du = static_cast<int>(std::lround(c * 65536)), dv = static_cast<int>(std::lround(s * 65536));
  const Uint32* base = static_cast<const Uint32*>(pixels_->pixels);
  const int stride = pixels_->pitch / 4;
  for (int row = 0; row < out.h; ++row) {
    // The raster point under the middle of the row's first pixel, in pixel-centre space.
    float dx = left + 0.5f, dy = top + row + 0.5f;
    float u = pivotX + c * dx - s * dy - 0.5f, v = pivotY + s * dx + c * dy - 0.5f;
    int first = 0, last = out.w;
    InsideSpan(u, c, static_cast<float>(width() - 1), first, last);
    InsideSpan(v, s, static_cast<float>(height() - 1), first, last);
    Uint32* d = FrameRow(out, row);
    int fu = static_cast<int>(std::lround(u * 65536)) + first * du;
    int fv = static_cast<int>(std::lround(v * 65536)) + first * dv;
    for (int t = first; t < last; ++t, fu += du, fv += dv) {
      if (fu < 0 || fv < 0 || fu >= limitU || fv >= limitV) continue;
      const Uint32* p = base + (fv >> 16) * stride + (fu >> 16);
      Uint32 fx = (fu >> 8) & 0xFF, fy = (fv >> 8) & 0xFF;
      d[t] = Lerp(Lerp(p[0], p[1], fx), Lerp(p[stride], p[stride + 1], fx), fy);
    }
  }
}

} // namespace platform
