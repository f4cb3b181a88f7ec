/*
 * Renders each letter of a word once into its own picture with its offset, then draws single
 * letters at any scale. The constructor does all the font work and copies the pixels, so the font
 * is closed before the first DrawLetter.
 */
#include "Wordmark.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

Wordmark::Wordmark(const std::string& fontFile, int pixelSize, const std::string& text, std::uint32_t color) {
  TTF_Init();
  TTF_Font* font = TTF_OpenFont(fontFile.c_str(), pixelSize);
  if (!font) {
    std::fprintf(stderr, "logogif: font %s: %s\n", fontFile.c_str(), TTF_GetError());
    std::exit(1);
  }
  // The casts keep the low byte: 0xFFC83232 >> 16 becomes 0xC8. The colour's own alpha is ignored.
  SDL_Color c{static_cast<Uint8>(color >> 16), static_cast<Uint8>(color >> 8), static_cast<Uint8>(color), 255};
  // Steps by byte, so `text` must be ASCII; a multi-byte character would be split.
  for (size_t i = 0; i < text.size(); ++i) {
    int before = 0, h = 0;
    TTF_SizeUTF8(font, text.substr(0, i).c_str(), &before, &h);
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.substr(i, 1).c_str(), c);
    letters_.push_back({Picture::FromSurface(s), before});
    SDL_FreeSurface(s);
  }
  TTF_SizeUTF8(font, text.c_str(), &width_, &height_);
  TTF_CloseFont(font);
  TTF_Quit();
}

void Wordmark::DrawLetter(Picture& canvas, int i, float scale, int x, int y) const {
  const Letter& l = letters_[static_cast<size_t>(i)];
  int w = static_cast<int>(std::lround(l.glyph.width() * scale));
  int h = static_cast<int>(std::lround(l.glyph.height() * scale));
  // A letter at scale 0 draws nothing.
  if (w <= 0 || h <= 0) return;
  SDL_Surface* src = l.glyph.ToSurface();
  SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_SoftStretchLinear(src, nullptr, dst, nullptr);
  // Keeps the centre fixed: a 20-wide glyph at 130 has its centre at 140, and at scale 1.5 it
  // spans 125 to 155.
  int cx = x + l.x + l.glyph.width() / 2, cy = y + l.glyph.height() / 2;
  canvas.Over(Picture::FromSurface(dst), cx - w / 2, cy - h / 2);
  SDL_FreeSurface(src);
  SDL_FreeSurface(dst);
}
