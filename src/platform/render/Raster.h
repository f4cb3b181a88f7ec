#pragma once
#include <cstdint>
#include <memory>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;

namespace platform {

/// A tint in 8-bit channels; all 255 leaves the pixels as they are.
struct Tint8 {
  std::uint32_t r = 255; ///< red multiplier
  std::uint32_t g = 255; ///< green multiplier
  std::uint32_t b = 255; ///< blue multiplier
  std::uint32_t a = 255; ///< alpha multiplier

  bool plain() const { return (r & g & b & a) == 255; }
};

/// The frame rows a draw may touch: [begin, end), so bands of one frame can be drawn side by side.
struct Rows {
  int begin = 0;     ///< first row
  int end = 1 << 30; ///< one past the last row
};

class Raster;

/// A raster turned about a pivot, and where its top-left lands from the unturned one's.
struct TurnedRaster {
  std::unique_ptr<Raster> raster; ///< the turned pixels
  int x = 0;                      ///< offset of its top-left in frame pixels
  int y = 0;                      ///< offset of its top-left in frame rows
};

/// A baked sprite's pixels (ARGB8888, straight alpha) with, per row, the runs of pixels that are
/// not fully clear, so drawing copies opaque runs, blends the edges and skips the rest.
/// Draws straight into an opaque ARGB8888 frame surface.
class Raster {
public:
  /// Takes ownership of `pixels`.
  explicit Raster(SDL_Surface* pixels);

  int width() const;
  int height() const;
  /// The pixels, for making a renderer texture of them.
  SDL_Surface* surface() const { return pixels_.get(); }

  /// Whether an untinted draw at (x, y) puts opaque pixels on every frame column in [0, width)
  /// of the rows, hiding whatever was drawn there before.
  bool Covers(int x, int y, int width, Rows rows) const;

  /// Unscaled, top-left corner at (x, y) in frame rows.
  void Draw(SDL_Surface& frame, int x, int y, Tint8 tint, Rows rows = {}) const;
  /// The part `from` of the raster stretched over `to` (frame rows), nearest pixel.
  void DrawStretched(SDL_Surface& frame, const SDL_Rect& from, const SDL_Rect& to, Tint8 tint, Rows rows = {}) const;
  /// `color` over the rectangle `to` (frame rows); at alpha 255 it replaces the pixels.
  static void Fill(SDL_Surface& frame, const SDL_Rect& to, Tint8 color, Rows rows = {});
  /// Turned `degrees` counter-clockwise on screen about the pivot (whole pixels from the
  /// top-left, so the samples fall on the frame's pixel centres wherever it is drawn); bilinear.
  TurnedRaster Turned(int pivotX, int pivotY, float degrees) const;

private:
  struct Run {
    int begin;   ///< first pixel of the run
    int end;     ///< one past the last pixel
    bool opaque; ///< every pixel has alpha 255
  };
  struct FreeSurface {
    void operator()(SDL_Surface* s) const;
  };
  const std::uint32_t* Row(int y) const;
  void FindRuns();
  /// Fills `out` with this raster turned by the angle (cosine `c`, sine `s`) about the pivot;
  /// `out`'s top-left pixel lies at (left, top) from the pivot.
  void Sample(SDL_Surface& out, int left, int top, float c, float s, int pivotX, int pivotY) const;
  /// The span [first, last) of frame columns whose samples lie inside the raster on one row.
  static void InsideSpan(float u, float du, float limit, int& first, int& last);

  std::unique_ptr<SDL_Surface, FreeSurface> pixels_;
  std::vector<Run> runs_;
  std::vector<int> rowStart_; ///< index of each row's first run; one more for the end
};

} // namespace platform
