#pragma once
#include <string>
#include <string_view>

struct SDL_Surface;

namespace platform {

/// The text of an SVG drawing, read for its attributes and rasterised at an exact size. Large
/// sizes are rasterised in horizontal strips side by side, each strip the same drawing seen
/// through a narrower viewBox: the reader's time grows with the area, and a backdrop the size of
/// the screen took 30-50 ms on one core.
class SvgArt {
public:
  /// The text of an attribute of the <svg> element; empty when absent.
  static std::string Attribute(std::string_view svg, std::string_view name);
  /// ARGB8888 pixels at exactly width × height; null (SDL's error set) when the text is refused.
  static SDL_Surface* Rasterise(std::string_view svg, int width, int height);

private:
  /// The whole drawing in one go, fitted by the reader and stretched to the exact size.
  static SDL_Surface* Whole(std::string_view svg, int width, int height);
  /// Rows [top, bottom) of the drawing at width × height; null when the text has no viewBox.
  static SDL_Surface* Strip(std::string_view svg, int width, int height, int top, int bottom);
};

} // namespace platform
