#pragma once
#include <SDL_rect.h>

#include <vector>

#include "platform/render/Raster.h"

struct SDL_Surface;

namespace platform {

class BandPool;

/// The painter's drawing on the frame surface, kept in order and carried out when flushed, in
/// bands of rows side by side. Every pixel sees the same draws in the same order however the
/// frame is split; a band starts at the last draw that hides all of it.
class DrawList {
public:
  DrawList(SDL_Surface& frame, BandPool& bands) : frame_(frame), bands_(bands) {}

  /// `color` over `to` (frame rows); at alpha 255 it replaces the pixels.
  void Fill(const SDL_Rect& to, Tint8 color);
  /// The raster unscaled, its top-left at (x, y) in frame rows.
  void Draw(const Raster& raster, int x, int y, Tint8 tint);
  /// The part `from` of the raster stretched over `to`.
  void DrawStretched(const Raster& raster, const SDL_Rect& from, const SDL_Rect& to, Tint8 tint);
  /// Carries out what was recorded, and forgets it. The rasters must live until then.
  void Flush();

private:
  struct Command {
    const Raster* raster; ///< null for a fill
    SDL_Rect from;        ///< the part of the raster, when stretched
    SDL_Rect to;          ///< the frame pixels covered
    Tint8 tint;           ///< the tint, or a fill's colour
    bool stretched;       ///< `from` is scaled over `to`
  };
  bool Hides(const Command& c, Rows band) const;
  void RunBand(Rows band) const;

  SDL_Surface& frame_;
  BandPool& bands_;
  std::vector<Command> commands_;
};

} // namespace platform
