/*
 * Writes an in-memory RGB picture to a PNG through SDL_image, refusing one whose buffer does not
 * match its dimensions.
 */
#include "platform/render/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include "platform/log/Log.h"

namespace platform {

bool Picture::SavePng(const std::string& file) const {
  if (width <= 0 || height <= 0 || rgb.size() != static_cast<size_t>(width) * height * 3) {
    Log::Error("image \"" + file + "\": nothing to write");
    return false;
  }
  // The surface borrows `rgb` without copying, so freeing it leaves the picture's bytes alone.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
      const_cast<std::uint8_t*>(rgb.data()), width, height, 24, width * 3, SDL_PIXELFORMAT_RGB24);
  bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
  if (!ok) Log::Error("image \"" + file + "\": " + SDL_GetError());
  SDL_FreeSurface(surface);
  return ok;
}

} // namespace platform
