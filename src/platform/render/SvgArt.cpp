/*
 * Rasterises SVG text to a surface of an exact size. Large drawings are cut into horizontal
 * strips, each rendered on its own thread as a small SVG showing part of the view box, and the
 * rows are then copied together. Small drawings, and those for which a strip fails, are rendered
 * in one piece instead, so strips are only a faster route.
 */
#include "platform/render/SvgArt.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

#include "platform/render/ArgbSurface.h"

namespace platform {
namespace {

/// Art this large or larger is rasterised in strips.
constexpr int kStripArea = 512 * 512;
constexpr int kMaxStrips = 4;

SDL_Surface* Read(std::string_view svg, int width, int height) {
  // Unlike IMG_Load_RW, the sized reader leaves the stream open.
  SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
  SDL_Surface* s = ArgbSurface::From(IMG_LoadSizedSVG_RW(rw, width, height));
  SDL_RWclose(rw);
  return s;
}

} // namespace

// Looks only inside the root tag, for a double-quoted value; the result is empty when there is
// none. The leading space in the key keeps "width" from matching inside "stroke-width".
std::string SvgArt::Attribute(std::string_view svg, std::string_view name) {
  size_t open = svg.find("<svg");
  if (open == std::string_view::npos) return {};
  size_t close = svg.find('>', open);
  std::string_view tag = svg.substr(open, close == std::string_view::npos ? std::string_view::npos : close - open);
  std::string key = " " + std::string(name) + "=\"";
  size_t at = tag.find(key);
  if (at == std::string_view::npos) return {};
  std::string_view value = tag.substr(at + key.size());
  return std::string(value.substr(0, value.find('"')));
}

SDL_Surface* SvgArt::Rasterise(std::string_view svg, int width, int height) {
  // At least one row per strip, and no more strips than cores; hardware_concurrency may return 0,
  // which counts as 1.
  int strips = std::min({kMaxStrips, height, static_cast<int>(std::max(1u, std::thread::hardware_concurrency()))});
  if (static_cast<long>(width) * height < kStripArea || strips < 2) return Whole(svg, width, height);
  std::vector<SDL_Surface*> parts(static_cast<size_t>(strips), nullptr);
  // Each strip ends where the next begins, so rounding leaves no gap: height 750 in 4 strips gives
  // 0, 187, 375, 562, 750.
  auto row = [&](int k) { return height * k / strips; };
  std::vector<std::thread> threads;
  // Each thread writes only its own slot of parts, and the calling thread draws strip 0. The joins
  // must come before parts is read.
  for (int k = 1; k < strips; ++k)
    threads.emplace_back([&, k] { parts[k] = Strip(svg, width, height, row(k), row(k + 1)); });
  parts[0] = Strip(svg, width, height, 0, row(1));
  for (std::thread& t : threads) t.join();
  SDL_Surface* out = nullptr;
  if (std::all_of(parts.begin(), parts.end(), [](SDL_Surface* p) { return p; }))
    out = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int k = 0; out && k < strips; ++k)
    for (int y = 0; y < parts[k]->h; ++y)
      std::memcpy(
          static_cast<Uint8*>(out->pixels) + (row(k) + y) * out->pitch,
          static_cast<const Uint8*>(parts[k]->pixels) + y * parts[k]->pitch, static_cast<size_t>(width) * 4);
  // Null entries from failed strips are fine here, as SDL_FreeSurface ignores null.
  for (SDL_Surface* p : parts) SDL_FreeSurface(p);
  return out ? out : Whole(svg, width, height);
}

SDL_Surface* SvgArt::Whole(std::string_view svg, int width, int height) {
  // The reader keeps the aspect ratio; stretched sprites get the remaining factor here.
  return ArgbSurface::Exact(Read(svg, width, height), width, height);
}

// Maps pixel rows to view box units: with view box "0 0 100 200" and height 800, rows 200 to 400
// become y = 50 and height 50. Null, for instance without a usable view box, sends Rasterise to
// Whole.
SDL_Surface* SvgArt::Strip(std::string_view svg, int width, int height, int top, int bottom) {
  double vx = 0, vy = 0, vw = 0, vh = 0;
  if (std::sscanf(Attribute(svg, "viewBox").c_str(), "%lf %lf %lf %lf", &vx, &vy, &vw, &vh) != 4 || vw <= 0 || vh <= 0)
    return nullptr;
  // The kept text starts at the old root's '>', which closes the new root tag written without one.
  size_t body = svg.find('>', svg.find("<svg"));
  if (body == std::string_view::npos) return nullptr;
  // The strip's rows of the whole drawing, stretched as the whole would be.
  char root[256];
  std::snprintf(
      root, sizeof root,
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" viewBox=\"%.9g %.9g %.9g %.9g\" "
      "preserveAspectRatio=\"none\"",
      width, bottom - top, vx, vy + vh * top / height, vw, vh * (bottom - top) / height);
  std::string text = std::string(root) + std::string(svg.substr(body));
  SDL_Surface* s = Read(text, width, bottom - top);
  // Rasterise copies full rows by width, so a surface of another size is refused.
  if (s && s->w == width && s->h == bottom - top) return s;
  SDL_FreeSurface(s);
  return nullptr;
}

} // namespace platform
