#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

class Raster;

/// A line block of text rendered white (tinted when drawn) and its size in pixels.
struct TextTexture {
  SDL_Texture* texture = nullptr; ///< only when asked for
  int width = 0;                  ///< block width in pixels
  int height = 0;                 ///< block height in pixels
  const Raster* raster = nullptr; ///< the pixels; null when the text is empty or the font is missing
};

/// The game font (CJK included) by pixel size, and textures of recently drawn texts.
class FontCache {
public:
  /// `fontFile` is the TrueType file or collection used for every text.
  FontCache(SDL_Renderer* renderer, std::string fontFile);
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  /// `utf8` at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at line breaks), lines aligned
  /// by `align` (0 left, 1 centre, 2 right); `texture`: also as a texture of the renderer.
  TextTexture Get(const std::string& utf8, int pixelSize, int wrapWidth, int align, bool texture = false);
  /// Forgets text textures that were not used recently; called once per frame.
  void EndFrame();
  /// The font used when the data folder brings none.
  static const char* SystemFont();

private:
  using Key = std::tuple<std::string, int, int, int>;
  struct Entry {
    TextTexture text;
    std::unique_ptr<Raster> raster;
    std::uint64_t lastUsed = 0;
  };
  TTF_Font* Font(int pixelSize);
  /// Renders the text of `key` into a new entry; end() when it cannot.
  std::map<Key, Entry>::iterator Render(const Key& key);

  SDL_Renderer* renderer_;
  std::string fontFile_;
  std::map<int, TTF_Font*> fonts_;
  std::map<Key, Entry> texts_;
  std::uint64_t frame_ = 0;
  bool reported_ = false;
};

} // namespace platform
