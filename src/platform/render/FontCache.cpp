/*
 * Opens fonts by pixel size and keeps rendered texts for reuse. Get looks a text up by string,
 * size, wrap width and alignment, has Render rasterise it on a miss and stamps it with the current
 * frame number. EndFrame advances that number and drops idle texts. Textures are raw pointers
 * beside the owned raster, so each place that discards an entry destroys its texture first.
 */
#include "platform/render/FontCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/log/Log.h"
#include "platform/render/ArgbSurface.h"
#include "platform/render/Raster.h"

namespace platform {
namespace {
constexpr std::size_t kKeepTexts = 256;
constexpr std::uint64_t kIdleFrames = 60;
constexpr int kMaxPixelSize = 512;
} // namespace

const char* FontCache::SystemFont() { return "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"; }

FontCache::FontCache(SDL_Renderer* renderer, std::string fontFile)
    : renderer_(renderer), fontFile_(std::move(fontFile)) {
  TTF_Init();
}

FontCache::~FontCache() {
  for (auto& [key, e] : texts_)
    if (e.text.texture) SDL_DestroyTexture(e.text.texture);
  // Fonts must be closed before TTF_Quit shuts the library down.
  for (auto& [size, font] : fonts_) TTF_CloseFont(font);
  TTF_Quit();
}

TTF_Font* FontCache::Font(int pixelSize) {
  if (auto it = fonts_.find(pixelSize); it != fonts_.end()) return it->second;
  TTF_Font* font = TTF_OpenFont(fontFile_.c_str(), pixelSize);
  if (!font && !reported_) {
    reported_ = true;
    Log::Error("font \"" + fontFile_ + "\": " + TTF_GetError());
  }
  // A failed open is stored as null too, so that size is not tried again; the error is logged once
  // for all sizes.
  fonts_[pixelSize] = font;
  return font;
}

TextTexture FontCache::Get(const std::string& utf8, int pixelSize, int wrapWidth, int align, bool texture) {
  if (utf8.empty() || pixelSize <= 0) return {};
  // Clamped before the key is built, so sizes 600 and 512 share one entry.
  if (pixelSize > kMaxPixelSize) pixelSize = kMaxPixelSize;
  Key key{utf8, pixelSize, wrapWidth, align};
  auto it = texts_.find(key);
  if (it == texts_.end()) it = Render(key);
  if (it == texts_.end()) return {};
  Entry& e = it->second;
  e.lastUsed = frame_;
  if (texture && !e.text.texture) {
    // Made only for drawing through the renderer: the frame is drawn from the raster.
    e.text.texture = SDL_CreateTextureFromSurface(renderer_, e.raster->surface());
    if (e.text.texture) SDL_SetTextureBlendMode(e.text.texture, SDL_BLENDMODE_BLEND);
  }
  return e.text;
}

std::map<FontCache::Key, FontCache::Entry>::iterator FontCache::Render(const Key& key) {
  const auto& [utf8, pixelSize, wrapWidth, align] = key;
  TTF_Font* font = Font(pixelSize);
  if (!font) return texts_.end();
  // Alignment is state of the font object, which texts of this size share, so it is set before
  // each rendering.
  TTF_SetFontWrappedAlign(
      font,
      align == 1   ? TTF_WRAPPED_ALIGN_CENTER
      : align == 2 ? TTF_WRAPPED_ALIGN_RIGHT
                   : TTF_WRAPPED_ALIGN_LEFT);
  SDL_Surface* s =
      TTF_RenderUTF8_Blended_Wrapped(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}, static_cast<Uint32>(wrapWidth));
  SDL_Surface* argb = ArgbSurface::From(s);
  if (!argb) return texts_.end();
  // Braced initialisers run left to right, so the size is read before the Raster receives the
  // surface.
  Entry& e = texts_[key] = {{nullptr, argb->w, argb->h}, std::make_unique<Raster>(argb), frame_};
  e.text.raster = e.raster.get();
  return texts_.find(key);
}

void FontCache::EndFrame() {
  ++frame_;
  // Up to 256 texts nothing is dropped, however old. Above that, a text last used in frame 10 goes
  // when the count reaches 71.
  if (texts_.size() <= kKeepTexts) return;
  for (auto it = texts_.begin(); it != texts_.end();) {
    if (frame_ - it->second.lastUsed > kIdleFrames) {
      if (it->second.text.texture) SDL_DestroyTexture(it->second.text.texture);
      it = texts_.erase(it);
    } else {
      ++it;
    }
  }
}

} // namespace platform
