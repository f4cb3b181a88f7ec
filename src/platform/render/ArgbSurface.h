#pragma once

struct SDL_Surface;

namespace platform {

/// Surfaces brought to the one pixel layout our rasteriser draws from (ARGB8888), and to an
/// exact size. Each takes ownership of the surface it is given and hands back the result.
class ArgbSurface {
public:
  /// `s` converted to ARGB8888; null when `s` is null or cannot be converted.
  static SDL_Surface* From(SDL_Surface* s);
  /// `s` stretched (linearly) to width × height unless it has that size; null when `s` is.
  static SDL_Surface* Exact(SDL_Surface* s, int width, int height);
};

} // namespace platform
