#pragma once
#include <string>
#include <vector>

#include "Picture.h"

/// The game's name as separate letters, so each can pop in on its own.
class Wordmark {
public:
  /// Exits with a message naming the font when it cannot be opened.
  Wordmark(const std::string& fontFile, int pixelSize, const std::string& text, std::uint32_t color);

  int letterCount() const { return static_cast<int>(letters_.size()); }
  int width() const { return width_; }
  int height() const { return height_; }
  /// Draws letter `i` scaled by `scale` about its centre, the word's top-left at (x, y).
  void DrawLetter(Picture& canvas, int i, float scale, int x, int y) const;

private:
  struct Letter {
    Picture glyph;
    int x; ///< left edge in the word, kerning included
  };
  std::vector<Letter> letters_;
  int width_ = 0;
  int height_ = 0;
};
