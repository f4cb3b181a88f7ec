/*
 * Draws a sprite or a plain colour in the element's screen rectangle. `DrawGraphic` tries the
 * cases in turn: no sprite, a sprite whose size cannot be had, sliced, and last the simple sprite,
 * with or without its aspect kept. The tint and grey flag come from the `Graphic` base, so button
 * states and group alpha apply here as well.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"
#include "platform/render/Renderer.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const TypeInfo& Image::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Image>("Image", &Graphic::StaticType())
          .Field<&Image::sprite>("sprite")
          .Field<&Image::type>("imageType") // "type" names the component in data
          .Field<&Image::border>("border")
          .Field<&Image::preserveAspect>("preserveAspect")
          .Op<&Image::SetSprite>("SetSprite")
          .Op<&Image::SetNativeSize>("SetNativeSize")
          .Build();
  return info;
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  Renderer* r = Renderer::Find();
  int w = 0, h = 0;
  // On any failure the rectangle stays as it was.
  if (!rt || !r || sprite.path.empty() || !r->NativeSize(sprite.path, w, h)) return;
  // With both anchors at one point the parent's size no longer adds to the rectangle, and
  // `sizeDelta` is its full size.
  rt->anchorMax = rt->anchorMin;
  rt->sizeDelta = {static_cast<float>(w), static_cast<float>(h)};
}

void Image::DrawGraphic(Painter& painter, float groupAlpha) {
  RectTransform* rt = rectTransform();
  if (!rt) return;
  Rect r = rt->ScreenRect();
  Color c = DrawColor(groupAlpha);
  if (sprite.path.empty()) return painter.FillRect(r, c);
  int nw = 0, nh = 0;
  // Magenta stands out as the sign of a sprite that could not be measured.
  if (!painter.textures().NativeSize(sprite.path, nw, nh)) return painter.FillRect(r, {1, 0, 1, 1});
  if (type == ImageType::Sliced) {
    float units = rt->rect().height;
    // Screen pixels per canvas unit, so the border grows with the canvas: 50 units shown 100
    // pixels high give 2. A rectangle without height falls back to 1.
    float scale = units > 0 ? r.height / units : 1;
    return painter.SlicedSprite(sprite.path, r, border, scale, grey(), c);
  }
  if (preserveAspect) {
    // The smaller ratio fits both sides: a 50 x 50 sprite in 200 x 100 gets k = 2, is drawn at 100
    // x 100 and is moved in by 50 on the left to stay centred.
    float k = std::min(r.width / static_cast<float>(nw), r.height / static_cast<float>(nh));
    float w = nw * k, h = nh * k;
    r = {r.x + (r.width - w) / 2, r.y + (r.height - h) / 2, w, h};
  }
  SpriteDraw d;
  d.sprite = &sprite.path;
  d.rect = r;
  d.look.grey = grey();
  d.color = c;
  painter.Sprite(d);
}

} // namespace platform
