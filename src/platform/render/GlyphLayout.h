#pragma once
#include <string>
#include <vector>

#include "platform/math/Vec2.h"

namespace platform {

/// Where one drawn glyph's ink lies, in pixels from the text block's top-left corner (y down).
struct GlyphInk {
  float left = 0;   ///< ink's left edge
  float top = 0;    ///< ink's top edge
  float right = 0;  ///< ink's right edge
  float bottom = 0; ///< ink's bottom edge
  int word = 0;     ///< index of the word it belongs to: spaces and line breaks start a new one
};

/// A text laid out the way the font cache draws it: lines at the font's line skip, each aligned
/// in the block, glyphs at their pen positions with kerning.
struct GlyphLayout {
  Vec2 size;                  ///< the block's width and height in pixels
  std::vector<GlyphInk> inks; ///< visible glyphs in text order (spaces have none)
  std::string error;          ///< why nothing could be laid out (the font cannot be opened)

  /// `utf8` in `fontFile` at `pixelSize`; lines aligned by `align` (0 left, 1 centre, 2 right).
  static GlyphLayout Of(const std::string& fontFile, const std::string& utf8, int pixelSize, int align);
};

} // namespace platform
