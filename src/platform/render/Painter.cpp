/*
 * Turns drawing calls given in y-up screen pixels into either SDL renderer calls or entries in a
 * `DrawList`, chosen by whether `direct_` is set. Rectangles pass through `ToPixels`, which flips
 * y and rounds, and then art or text of that pixel size is taken from the shared caches, tinted
 * and placed. In bake-only mode the same entry points stop once the art has been requested.
 * Drawing through the list is finished by `Flush`, which has to come before renderer calls on the
 * same frame.
 */
#include "platform/render/Painter.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/render/DrawList.h"
#include "platform/render/FontCache.h"
#include "platform/render/Raster.h"

namespace platform {
namespace {

// Out-of-range channels are clamped before scaling, so the cast cannot wrap; 0.5 gives 127.5,
// which rounds to 128.
Uint8 Byte(float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

// SDL keeps these modulations on the texture, and cached textures are shared between draws, so
// they are set again before each copy, even for a white tint.
void Tint(SDL_Texture* t, Color c) {
  SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
  SDL_SetTextureAlphaMod(t, Byte(c.a));
}

Tint8 Tint8Of(Color c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// Anchors whose values differ by three share one alignment, because only the remainder is kept.
int AlignOf(TextAnchor a) { return static_cast<int>(a) % 3; }

} // namespace

Painter::Painter(
    SDL_Renderer* renderer, TextureCache& textures, FontCache& fonts, int width, int height, DrawList* direct)
    : renderer_(renderer), direct_(direct), textures_(textures), fonts_(fonts), width_(width), height_(height) {
  // Gives the default view the target's size, so `ToScreen` puts the world centre mid-target even
  // before `SetView` is called.
  view_.width = width;
  view_.height = height;
}

// Rounds the edges, not the size, so rectangles that meet still meet after rounding: spans 0 to
// 10.5 and 10.5 to 21 become 11 and 10 pixels wide, sharing column 11. The top edge becomes the
// first row: on a 100-pixel-high target, y from 10 to 30 gives row 70, height 20.
Painter::Pixels Painter::ToPixels(const Rect& r) const {
  int x0 = static_cast<int>(std::lround(r.x)), x1 = static_cast<int>(std::lround(r.xMax()));
  int y0 = static_cast<int>(std::lround(r.y)), y1 = static_cast<int>(std::lround(r.yMax()));
  return {x0, height_ - y1, x1 - x0, y1 - y0};
}

void Painter::Clear(Color c) {
  if (bakeOnly_) return;
  // The alpha of `c` is ignored on both routes; the target ends up opaque.
  if (direct_) return direct_->Fill({0, 0, width_, height_}, {Byte(c.r), Byte(c.g), Byte(c.b), 255});
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), 255);
  SDL_RenderClear(renderer_);
}

void Painter::FillRect(const Rect& r, Color c) {
  // A blended fill with no alpha leaves every pixel as it was (the play screen's touch areas).
  if (bakeOnly_ || Byte(c.a) == 0) return;
  Pixels p = ToPixels(r);
  SDL_Rect dst{p.x, p.y, p.w, p.h};
  if (direct_) return direct_->Fill(dst, Tint8Of(c));
  // Blending at full alpha gives the colour itself; a plain fill (the loading cover) is far cheaper.
  SDL_SetRenderDrawBlendMode(renderer_, Byte(c.a) == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(renderer_, Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a));
  SDL_RenderFillRect(renderer_, &dst);
}

// Marks art that could not be had with opaque magenta. It goes through `FillRect`, so it leaves no
// mark in bake-only mode.
void Painter::Placeholder(const Rect& r) { FillRect(r, {1, 0, 1, 1}); }

void Painter::Sprite(const SpriteDraw& d) {
  Pixels p = ToPixels(d.rect);
  if (p.w <= 0 || p.h <= 0) return;
  // Must stay ahead of the alpha test: a sprite that is still transparent has to be baked before
  // it fades in.
  if (bakeOnly_) return BakeSprite(d, p);
  if (d.color.a <= 0) return;
  if (direct_) return DirectSprite(d, p);
  SDL_Texture* t = textures_.Get(*d.sprite, p.w, p.h, d.look);
  if (!t) return Placeholder(d.rect);
  Tint(t, d.color);
  SDL_Rect dst{p.x, p.y, p.w, p.h};
  if (d.angle == 0) {
    SDL_RenderCopy(renderer_, t, nullptr, &dst);
    return;
  }
  SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
  // SDL measures the centre from the top-left of `dst` with y down, so the pivot's y is flipped:
  // 0.25 on a 40-pixel-high sprite becomes row 30.
  SDL_Point centre{
      static_cast<int>(std::lround(d.pivot.x * p.w)), static_cast<int>(std::lround((1 - d.pivot.y) * p.h))};
  // SDL turns clockwise for positive angles, while `angle` is counter-clockwise, hence the minus
  // sign.
  SDL_RenderCopyEx(renderer_, t, nullptr, &dst, -d.angle, &centre, SDL_FLIP_NONE);
}

void Painter::BakeSprite(const SpriteDraw& d, const Pixels& p) {
  // Where it lands now; moved a little, its rounded size may be a pixel off, and the drawing
  // stretches this bake over it rather than holding a second one.
  textures_.Want(*d.sprite, p.w, p.h, d.look);
}

// `NearPixels` may return a raster of a slightly different size. An exact match takes the unscaled
// draw; otherwise the whole raster is stretched to the wanted size.
void Painter::DirectSprite(const SpriteDraw& d, const Pixels& p) {
  if (d.angle != 0) return DirectTurnedSprite(d, p);
  const Raster* raster = textures_.NearPixels(*d.sprite, p.w, p.h, d.look);
  if (!raster) return Placeholder(d.rect);
  if (raster->width() == p.w && raster->height() == p.h) return direct_->Draw(*raster, p.x, p.y, Tint8Of(d.color));
  direct_->DrawStretched(*raster, {0, 0, raster->width(), raster->height()}, {p.x, p.y, p.w, p.h}, Tint8Of(d.color));
}

void Painter::DirectTurnedSprite(const SpriteDraw& d, const Pixels& p) {
  // The renderer's rotation also turns about the whole pixel nearest the pivot.
  int cx = static_cast<int>(std::lround(d.pivot.x * p.w)), cy = static_cast<int>(std::lround((1 - d.pivot.y) * p.h));
  const TurnedRaster* turned = textures_.Turned(*d.sprite, p.w, p.h, d.look, cx, cy, d.angle);
  if (!turned) return Placeholder(d.rect);
  // The turned raster has its own bounding box, so its offset is added to the unturned corner:
  // with `p.x` 100 and an offset of -5, drawing starts at column 95.
  direct_->Draw(*turned->raster, p.x + turned->x, p.y + turned->y, Tint8Of(d.color));
}

// Bakes the sprite at its native size times `scale`, whatever the size of `r`, then draws it as
// nine patches. One bake therefore serves panels of many sizes, and only the middle patches
// stretch.
void Painter::SlicedSprite(
    const std::string& sprite, const Rect& r, float border, float scale, bool grey, Color color) {
  int nw = 0, nh = 0;
  Pixels p = ToPixels(r);
  // Transparent colours are let through while baking, for the same reason as in `Sprite`.
  if (p.w <= 0 || p.h <= 0 || (color.a <= 0 && !bakeOnly_)) return;
  if (!textures_.NativeSize(sprite, nw, nh)) return Placeholder(r);
  int tw = std::max(1, static_cast<int>(std::lround(nw * scale)));
  int th = std::max(1, static_cast<int>(std::lround(nh * scale)));
  TextureLook look{false, false, grey};
  if (bakeOnly_) return textures_.Want(sprite, tw, th, look);
  // Exactly one of `raster` and `t` is requested, and the loop below picks its route by which one
  // is set.
  const Raster* raster = direct_ ? textures_.Pixels(sprite, tw, th, look) : nullptr;
  SDL_Texture* t = direct_ ? nullptr : textures_.Get(sprite, tw, th, look);
  if (!raster && !t) return Placeholder(r);
  if (t) Tint(t, color);
  Tint8 tint = Tint8Of(color);
  int b = static_cast<int>(std::lround(border * scale));
  // Caps the border at half the target and half the texture so opposite edges never overlap. With
  // `b` 6, a 10-pixel-wide target and a 20-pixel-wide texture, `bx` is 5 and the middle column has
  // no width on screen.
  int bx = std::min({b, p.w / 2, tw / 2}), by = std::min({b, p.h / 2, th / 2});
  // Three columns and rows in the texture and on the screen: fixed edge, stretched middle, fixed edge.
  int sx[4] = {0, bx, tw - bx, tw}, sy[4] = {0, by, th - by, th};
  int dx[4] = {p.x, p.x + bx, p.x + p.w - bx, p.x + p.w}, dy[4] = {p.y, p.y + by, p.y + p.h - by, p.y + p.h};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
      SDL_Rect dst{dx[col], dy[row], dx[col + 1] - dx[col], dy[row + 1] - dy[row]};
      // Skips patches that collapsed to nothing, such as the edges when the border is 0.
      if (src.w <= 0 || src.h <= 0 || dst.w <= 0 || dst.h <= 0) continue;
      if (raster) direct_->DrawStretched(*raster, src, dst, tint);
      else SDL_RenderCopy(renderer_, t, &src, &dst);
    }
}

// Rounds the diameter to whole pixels and asks the cache for a disc of that size. A disc that
// cannot be had is left out, without a placeholder.
void Painter::Disc(Vec2 center, float radius, Color c) {
  int d = static_cast<int>(std::lround(radius * 2));
  if (d <= 0 || c.a <= 0 || bakeOnly_) return;
  Pixels p = ToPixels({center.x - d / 2.0f, center.y - d / 2.0f, static_cast<float>(d), static_cast<float>(d)});
  if (direct_) {
    if (const Raster* raster = textures_.DiscPixels(d)) direct_->Draw(*raster, p.x, p.y, Tint8Of(c));
    return;
  }
  SDL_Texture* t = textures_.Disc(d);
  if (!t) return;
  Tint(t, c);
  // Uses `d` for both sides, since the disc texture was requested at that size and needs no
  // scaling.
  SDL_Rect dst{p.x, p.y, d, d};
  SDL_RenderCopy(renderer_, t, nullptr, &dst);
}

void Painter::Picture(const Raster& raster, Vec2 at) {
  if (!direct_ || bakeOnly_) return;
  Pixels p = ToPixels({at.x, at.y, static_cast<float>(raster.width()), static_cast<float>(raster.height())});
  // The empty braces give a tint of 255 in each channel, which leaves the pixels unchanged.
  direct_->Draw(raster, p.x, p.y, {});
}

void Painter::Flush() {
  if (direct_) direct_->Flush();
}

// Asks the same font cache as `Text`; a `wrapWidth` of 0 is the value `Text` passes for unwrapped
// lines.
Vec2 Painter::MeasureText(const std::string& text, int pixelSize, int wrapWidth) {
  TextTexture t = fonts_.Get(text, pixelSize, wrapWidth, 0);
  return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

Vec2 Painter::Text(const TextDraw& d) {
  // A width of 0 stands for no wrapping, so a wrapped box narrower than one pixel is raised to 1.
  int wrap = d.wrap ? std::max(1, static_cast<int>(d.box.width)) : 0;
  // The last argument is true only when the renderer will draw the text, as the direct route needs
  // just the raster.
  TextTexture t = fonts_.Get(*d.text, d.pixelSize, wrap, AlignOf(d.alignment), !direct_ && !bakeOnly_);
  // The size is returned even when nothing is drawn, so callers can still lay out around the
  // block.
  if (!t.raster || bakeOnly_) return {static_cast<float>(t.width), static_cast<float>(t.height)};
  Vec2 a = AnchorFraction(d.alignment);
  // Shares out the spare room by the anchor's fraction: an 80-pixel text in a 200-pixel box at 0.5
  // starts 60 pixels in. A 240-pixel text starts at -20, overflowing both sides equally.
  Rect r{d.box.x + (d.box.width - t.width) * a.x, d.box.y + (d.box.height - t.height) * a.y,
         static_cast<float>(t.width), static_cast<float>(t.height)};
  Pixels p = ToPixels(r);
  if (direct_) {
    direct_->Draw(*t.raster, p.x, p.y, Tint8Of(d.color));
  } else if (t.texture) {
    Tint(t.texture, d.color);
    SDL_Rect dst{p.x, p.y, t.width, t.height};
    SDL_RenderCopy(renderer_, t.texture, nullptr, &dst);
  }
  return {static_cast<float>(t.width), static_cast<float>(t.height)};
}

} // namespace platform
