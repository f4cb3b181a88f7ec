#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/render/Rect.h"
#include "platform/render/TextAnchor.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;

namespace platform {

class DrawList;
class FontCache;
class Raster;

/// One sprite on the screen.
struct SpriteDraw {
  const std::string* sprite = nullptr; ///< resource path of the art
  Rect rect;                           ///< where it lands before rotation, in screen pixels
  Vec2 pivot{0.5f, 0.5f};              ///< rotation centre as fractions of `rect` from bottom-left
  float angle = 0;                     ///< degrees, counter-clockwise
  TextureLook look;                    ///< mirroring and grey
  Color color;                         ///< tint and alpha
};

/// One block of text on the screen.
struct TextDraw {
  const std::string* text = nullptr;            ///< UTF-8
  int pixelSize = 16;                           ///< font size in pixels
  Rect box;                                     ///< the area the text is aligned in (screen pixels)
  TextAnchor alignment = TextAnchor::UpperLeft; ///< placement inside `box`
  bool wrap = false;                            ///< break lines at the width of `box`
  Color color;                                  ///< tint and alpha
};

/// How world units map to the pixels of the current target.
struct WorldView {
  Vec2 center;              ///< world point at the middle of the target
  float pixelsPerUnit = 75; ///< target pixels per world unit
  int width = 0;            ///< target size in pixels
  int height = 0;           ///< target size in pixels

  Vec2 ToScreen(Vec2 world) const {
    return {(world.x - center.x) * pixelsPerUnit + width / 2.0f, (world.y - center.y) * pixelsPerUnit + height / 2.0f};
  }
  /// The visible world area.
  Rect visible() const {
    float w = width / pixelsPerUnit, h = height / pixelsPerUnit;
    return {center.x - w / 2, center.y - h / 2, w, h};
  }
};

/// Draws on the current target in screen pixels (origin bottom-left, y up).
class Painter {
public:
  /// `direct`, when given, draws on the frame surface with our own rasteriser (several times
  /// faster than the software renderer's blitters); its drawing lands at `Flush`.
  Painter(SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts, int width, int height,
          DrawList* direct = nullptr);

  int width() const { return width_; }
  int height() const { return height_; }
  const WorldView& view() const { return view_; }
  void SetView(const WorldView& view) { view_ = view; }
  TextureCache& textures() { return textures_; }
  /// Only notes the textures (`TextureCache::Want`) and bakes the texts drawing would use, even
  /// where they are transparent, and draws nothing: art is made ahead, behind a loading cover,
  /// instead of on its first frame.
  void SetBakeOnly(bool bakeOnly) { bakeOnly_ = bakeOnly; }
  bool bakeOnly() const { return bakeOnly_; }

  void Clear(Color c);
  void FillRect(const Rect& r, Color c);
  void Sprite(const SpriteDraw& d);
  /// A sprite whose `border` sprite pixels stay unscaled by the stretch; `scale` maps sprite
  /// pixels to screen pixels for the border and the raster.
  void SlicedSprite(const std::string& sprite, const Rect& r, float border, float scale, bool grey, Color color);
  void Disc(Vec2 center, float radius, Color c);
  /// Pixels made at run time (a video frame), unscaled, bottom-left corner at `at`; only on the
  /// frame surface, which is where overlays draw.
  void Picture(const Raster& raster, Vec2 at);
  /// Lands what was drawn on the frame surface, before anything draws there through the renderer.
  void Flush();
  /// Draws the text and returns the pixel size of the block.
  Vec2 Text(const TextDraw& d);
  /// The pixel size of a text block without drawing it.
  Vec2 MeasureText(const std::string& text, int pixelSize, int wrapWidth);

private:
  /// Screen y-up rectangle to the target's rows (y down), rounded to whole pixels.
  struct Pixels {
    int x, y, w, h;
  };
  Pixels ToPixels(const Rect& r) const;
  void Placeholder(const Rect& r);

  void BakeSprite(const SpriteDraw& d, const Pixels& p);
  void DirectSprite(const SpriteDraw& d, const Pixels& p);
  void DirectTurnedSprite(const SpriteDraw& d, const Pixels& p);

  SDL_Renderer* renderer_;
  DrawList* direct_;
  TextureCache& textures_;
  FontCache& fonts_;
  int width_;
  int height_;
  WorldView view_;
  bool bakeOnly_ = false;
};

} // namespace platform
