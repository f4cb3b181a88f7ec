/*
 * Records fills and raster draws, then replays them in bands of rows. Flush gives each band to
 * RunBand through the BandPool, and the command list is only read while the bands run, which lets
 * them share it without a lock.
 */
#include "platform/render/DrawList.h"

#include <SDL.h>

#include "platform/render/BandPool.h"

namespace platform {

void DrawList::Fill(const SDL_Rect& to, Tint8 color) { commands_.push_back({nullptr, {}, to, color, false}); }

void DrawList::Draw(const Raster& raster, int x, int y, Tint8 tint) {
  commands_.push_back({&raster, {}, {x, y, raster.width(), raster.height()}, tint, false});
}

void DrawList::DrawStretched(const Raster& raster, const SDL_Rect& from, const SDL_Rect& to, Tint8 tint) {
  commands_.push_back({&raster, from, to, tint, true});
}

bool DrawList::Hides(const Command& c, Rows band) const {
  if (!c.raster)
    return c.tint.a == 255 && c.to.x <= 0 && c.to.x + c.to.w >= frame_.w && c.to.y <= band.begin &&
           c.to.y + c.to.h >= band.end;
  return !c.stretched && c.tint.plain() && c.raster->Covers(c.to.x, c.to.y, frame_.w, band);
}

void DrawList::RunBand(Rows band) const {
  // Searches backwards, leaving `first` one past the latest command that hides the band, or at 0
  // when none does and all must be drawn.
  size_t first = commands_.size();
  while (first > 0 && !Hides(commands_[first - 1], band)) --first;
  if (first > 0) --first;
  for (size_t i = first; i < commands_.size(); ++i) {
    const Command& c = commands_[i];
    if (!c.raster) Raster::Fill(frame_, c.to, c.tint, band);
    else if (c.stretched) c.raster->DrawStretched(frame_, c.from, c.to, c.tint, band);
    else c.raster->Draw(frame_, c.to.x, c.to.y, c.tint, band);
  }
}

void DrawList::Flush() {
  if (commands_.empty()) return;
  int n = bands_.bands(), h = frame_.h;
  // With h = 100 and n = 3 the bands are [0, 33), [33, 66) and [66, 100): no row is missed or
  // drawn twice.
  bands_.Run([&](int band) { RunBand({h * band / n, h * (band + 1) / n}); });
  commands_.clear();
}

} // namespace platform
