#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "platform/render/BandPool.h"
#include "platform/render/DrawList.h"
#include "platform/render/Raster.h"

namespace {

using platform::BandPool;
using platform::DrawList;
using platform::Raster;
using platform::Tint8;

constexpr int kW = 97, kH = 61; // odd sizes, so bands do not split evenly

SDL_Surface* NewSurface(int w, int h) { return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888); }

/// A raster with an opaque middle, a soft edge and clear corners, like baked art.
std::unique_ptr<Raster> Blob(int w, int h, Uint32 rgb) {
  SDL_Surface* s = NewSurface(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      int edge = std::min({x, y, w - 1 - x, h - 1 - y});
      Uint32 a = edge == 0 ? 0 : edge == 1 ? 90 : 255;
      static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x] = (a << 24) | rgb;
    }
  return std::make_unique<Raster>(s);
}

/// A raster that is opaque everywhere.
std::unique_ptr<Raster> Solid(int w, int h, Uint32 rgb) {
  SDL_Surface* s = NewSurface(w, h);
  SDL_FillRect(s, nullptr, 0xFF000000u | rgb);
  return std::make_unique<Raster>(s);
}

struct Frame {
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface{NewSurface(kW, kH), &SDL_FreeSurface};
  Uint32 At(int x, int y) const { return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x]; }
  bool operator==(const Frame& o) const {
    for (int y = 0; y < kH; ++y)
      if (std::memcmp(&static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4)],
                      &static_cast<const Uint32*>(o.surface->pixels)[y * (o.surface->pitch / 4)], kW * 4) != 0)
        return false;
    return true;
  }
};

} // namespace

// Recorded and drawn in bands on several threads, with draws hidden by a later opaque one
// skipped, a frame must come out exactly as drawing each call straight away would.
TEST(DrawList, BandsOnThreadsGiveTheSamePixelsAsDrawingInOrder) {
  auto blob = Blob(40, 30, 0x3366CC);
  auto cover = Solid(kW + 10, kH + 10, 0x118844);
  auto strip = Solid(kW + 4, 20, 0xEEDD00);
  Tint8 half{255, 128, 255, 200}, plain;
  SDL_Rect from{2, 2, 30, 20}, to{50, 20, 45, 37};
  struct Case {
    const char* name;
    bool coverFirst; ///< the whole-frame opaque raster comes after the first draws
  };
  for (const Case& c : {Case{"layers under a cover", true}, Case{"layers without a cover", false}}) {
    SCOPED_TRACE(c.name);
    Frame expected, actual;
    SDL_Surface& e = *expected.surface;
    Raster::Fill(e, {0, 0, kW, kH}, {10, 20, 30, 255});
    blob->Draw(e, -7, 40, plain);
    if (c.coverFirst) cover->Draw(e, -5, -5, plain);
    strip->Draw(e, -2, 25, plain);
    Raster::Fill(e, {5, 5, 60, 50}, {255, 255, 255, 77});
    blob->Draw(e, 30, -6, half);
    blob->DrawStretched(e, from, to, half);

    BandPool pool(3);
    DrawList list(*actual.surface, pool);
    list.Fill({0, 0, kW, kH}, {10, 20, 30, 255});
    list.Draw(*blob, -7, 40, plain);
    if (c.coverFirst) list.Draw(*cover, -5, -5, plain);
    list.Draw(*strip, -2, 25, plain);
    list.Fill({5, 5, 60, 50}, {255, 255, 255, 77});
    list.Draw(*blob, 30, -6, half);
    list.DrawStretched(*blob, from, to, half);
    list.Flush();
    EXPECT_TRUE(expected == actual);
  }
}

// Only what hides every pixel of a band may skip the draws under it.
TEST(DrawList, ArtWithAClearEdgeDoesNotHideTheClear) {
  auto blob = Blob(kW + 2, kH + 2, 0xFFFFFF); // its soft edge lies on the frame's edge
  Frame frame;
  SDL_FillRect(frame.surface.get(), nullptr, 0xFF00FF00u); // last frame's picture
  BandPool pool(1);
  DrawList list(*frame.surface, pool);
  list.Fill({0, 0, kW, kH}, {0, 0, 0, 255});
  list.Draw(*blob, -1, -1, {});
  list.Flush();
  EXPECT_EQ(frame.At(0, 0), 0xFF5A5A5Au) << "not white at 90 over the black clear";
  EXPECT_EQ(frame.At(kW / 2, kH / 2), 0xFFFFFFFFu);
}
