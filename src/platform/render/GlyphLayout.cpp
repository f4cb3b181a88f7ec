/*
 * Computes the ink box of each visible glyph in a text block from font metrics, without drawing.
 * The text is split at newlines, the widest line sets the block width used for alignment, and each
 * glyph is placed by the measured width of the text before it. The library and font are opened for
 * a single call, and what was opened is closed again before returning.
 */
#include "platform/render/GlyphLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <utility>

namespace platform {
namespace {

/// The code point starting at byte `at` of `text` and its length in bytes; a broken sequence
/// reads as U+FFFD, one byte long.
std::pair<Uint32, std::size_t> CodePointAt(const std::string& text, std::size_t at) {
  auto b = static_cast<unsigned char>(text[at]);
  // The lead byte tells how many bytes follow, with 4 standing for an invalid one. For E4 BD A0,
  // E4 >> 4 is 14, so two follow; E4 & 0x0F leaves 4, and six bits from each of the others make
  // U+4F60.
  std::size_t extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : 4;
  if (extra == 4 || at + extra >= text.size()) return {0xFFFD, 1};
  Uint32 cp = extra == 0 ? b : b & (0x3Fu >> extra);
  for (std::size_t k = 1; k <= extra; ++k) {
    auto c = static_cast<unsigned char>(text[at + k]);
    if ((c >> 6) != 2) return {0xFFFD, 1};
    cp = (cp << 6) | (c & 0x3F);
  }
  return {cp, extra + 1};
}

std::vector<std::string> Lines(const std::string& utf8) {
  // Starting with one line means a trailing newline yields an empty last line, which still counts
  // towards the block height.
  std::vector<std::string> lines(1);
  for (char c : utf8) {
    if (c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  return lines;
}

int Width(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

} // namespace

GlyphLayout GlyphLayout::Of(const std::string& fontFile, const std::string& utf8, int pixelSize, int align) {
  GlyphLayout out;
  if (utf8.empty() || pixelSize <= 0) return out;
  if (TTF_Init() != 0) {
    out.error = TTF_GetError();
    return out;
  }
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (!font) {
    out.error = "font \"" + fontFile + "\": " + TTF_GetError();
    TTF_Quit();
    return out;
  }
  const std::vector<std::string> lines = Lines(utf8);
  int blockWidth = 0;
  for (const std::string& l : lines) blockWidth = std::max(blockWidth, Width(font, l));
  const int skip = TTF_FontLineSkip(font);
  const int ascent = TTF_FontAscent(font);
  // Three lines with a skip of 20 and a font height of 18 are 2 * 20 + 18 = 58 high.
  out.size = {
      static_cast<float>(blockWidth),
      static_cast<float>(skip * (static_cast<int>(lines.size()) - 1) + TTF_FontHeight(font))};
  int word = 0;
  for (std::size_t li = 0; li < lines.size(); ++li, ++word) {
    const std::string& line = lines[li];
    int lineX = align == 1 ? (blockWidth - Width(font, line)) / 2 : align == 2 ? blockWidth - Width(font, line) : 0;
    int lineTop = skip * static_cast<int>(li);
    for (std::size_t at = 0; at < line.size();) {
      auto [cp, len] = CodePointAt(line, at);
      // Measured before `at` moves on, so the prefix ends just ahead of this glyph.
      int pen = lineX + Width(font, line.substr(0, at));
      at += len;
      // Each space adds one, so a run of spaces leaves gaps in the word numbers.
      if (cp == ' ' || cp == 0x3000) {
        ++word;
        continue;
      }
      int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
      if (TTF_GlyphMetrics32(font, cp, &minx, &maxx, &miny, &maxy, &advance) != 0 || maxx <= minx) continue;
      // Metrics count y upwards from the baseline, hence the subtraction: line top 20, ascent 15
      // and maxy 11 put the ink's top at 24.
      out.inks.push_back(
          {static_cast<float>(pen + minx), static_cast<float>(lineTop + ascent - maxy), static_cast<float>(pen + maxx),
           static_cast<float>(lineTop + ascent - miny), word});
    }
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return out;
}

} // namespace platform
