#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/render/SvgArt.h"

namespace {

// A grey ramp from top to bottom and a red disc in the middle: a strip placed a row off, or
// scaled as its own picture, shows as a step in the ramp or a disc out of place.
constexpr const char* kArt =
    R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="120" viewBox="0 0 200 120">
  <linearGradient id="g" gradientUnits="userSpaceOnUse" x1="0" y1="0" x2="0" y2="120">
    <stop offset="0" stop-color="#000000"/><stop offset="1" stop-color="#FFFFFF"/>
  </linearGradient>
  <rect x="0" y="0" width="200" height="120" fill="url(#g)"/>
  <circle cx="100" cy="60" r="20" fill="#FF0000"/>
</svg>)svg";

Uint32 At(const SDL_Surface& s, int x, int y) { return static_cast<const Uint32*>(s.pixels)[y * (s.pitch / 4) + x]; }
int Green(Uint32 p) { return (p >> 8) & 0xFF; }

} // namespace

TEST(SvgArt, LargeArtIsOnePictureAtTheExactSizeAcrossItsStrips) {
  struct Case {
    int width, height; ///< the second is stretched wider than the drawing
  };
  for (Case c : {Case{1000, 600}, Case{1500, 600}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    SDL_Surface* s = platform::SvgArt::Rasterise(kArt, c.width, c.height);
    ASSERT_NE(s, nullptr) << SDL_GetError();
    EXPECT_EQ(s->w, c.width);
    EXPECT_EQ(s->h, c.height);
    for (int y = 1; y < c.height; ++y)
      ASSERT_LE(std::abs(Green(At(*s, 10, y)) - Green(At(*s, 10, y - 1))), 2) << "a step in the ramp at row " << y;
    EXPECT_EQ(At(*s, c.width / 2, c.height / 2), 0xFFFF0000u);
    int r = c.height / 6; // the disc's height in rows, stretched along with the picture
    EXPECT_NE(At(*s, c.width / 2, c.height / 2 - r - 3), 0xFFFF0000u);
    EXPECT_EQ(At(*s, c.width / 2, c.height / 2 - r + 3), 0xFFFF0000u);
    SDL_FreeSurface(s);
  }
}
