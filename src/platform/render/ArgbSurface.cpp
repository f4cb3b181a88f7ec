/*
 * Converts or stretches SDL surfaces and frees the input whenever a new surface replaces it, so
 * callers go on with the returned pointer alone.
 */
#include "platform/render/ArgbSurface.h"

#include <SDL.h>

namespace platform {

SDL_Surface* ArgbSurface::From(SDL_Surface* s) {
  if (!s) return nullptr;
  SDL_Surface* out = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  return out;
}

SDL_Surface* ArgbSurface::Exact(SDL_Surface* s, int width, int height) {
  // A matching size hands back `s` itself, with nothing freed.
  if (!s || (s->w == width && s->h == height)) return s;
  SDL_Surface* exact = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (exact) SDL_SoftStretchLinear(s, nullptr, exact, nullptr);
  SDL_FreeSurface(s);
  return exact;
}

} // namespace platform
