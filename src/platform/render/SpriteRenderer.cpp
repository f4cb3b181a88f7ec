#include "platform/render/SpriteRenderer.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"

namespace platform {

const TypeInfo& SpriteRenderer::StaticType() {
  static const TypeInfo info = TypeBuilder<SpriteRenderer>("SpriteRenderer", &Component::StaticType())
      .Field<&SpriteRenderer::sprite>("sprite")
      .Field<&SpriteRenderer::color>("color")
      .Field<&SpriteRenderer::flipX>("flipX")
      .Field<&SpriteRenderer::flipY>("flipY")
      .Field<&SpriteRenderer::sortingLayer>("sortingLayer")
      .Field<&SpriteRenderer::sortingOrder>("sortingOrder")
      .Field<&SpriteRenderer::pixelsPerUnit>("pixelsPerUnit")
      .Field<&SpriteRenderer::pivot>("pivot")
      .Op<&SpriteRenderer::SetSprite>("SetSprite")
      .Op<&SpriteRenderer::SetAlpha>("SetAlpha")
      .Op<&SpriteRenderer::SetFlipX>("SetFlipX")
      .Build();
  return info;
}

bool SpriteRenderer::Place(Painter& painter, Rect& world, bool& mirrorX, bool& mirrorY) {
  int w = 0, h = 0;
  if (sprite.path.empty()) return false;
  // Missing art still takes its place, so the painter can mark it on screen.
  if (!painter.textures().NativeSize(sprite.path, w, h)) w = h = static_cast<int>(pixelsPerUnit / 2);
  Vec3 scale = gameObject()->lossyScale();
  mirrorX = flipX != (scale.x < 0);
  mirrorY = flipY != (scale.y < 0);
  float ww = w / pixelsPerUnit * std::fabs(scale.x), wh = h / pixelsPerUnit * std::fabs(scale.y);
  float px = mirrorX ? 1 - pivot.x : pivot.x, py = mirrorY ? 1 - pivot.y : pivot.y;
  Vec3 at = gameObject()->position();
  world = {at.x - px * ww, at.y - py * wh, ww, wh};
  return ww > 0 && wh > 0;
}

bool SpriteRenderer::WorldBounds(Painter& painter, Rect& out) {
  bool mx, my;
  if (!Place(painter, out, mx, my)) return false;
  if (gameObject()->eulerAngles().z == 0) return true;
  // Rotated: the circle about the pivot that holds every corner.
  Vec2 at = gameObject()->position().xy();
  float r = std::max(Vec2::Distance(at, out.min()), Vec2::Distance(at, {out.xMax(), out.yMax()}));
  r = std::max({r, Vec2::Distance(at, {out.x, out.yMax()}), Vec2::Distance(at, {out.xMax(), out.y})});
  out = {at.x - r, at.y - r, 2 * r, 2 * r};
  return true;
}

void SpriteRenderer::Draw(Painter& painter) {
  Rect world;
  bool mx, my;
  if (!Place(painter, world, mx, my)) return;
  const WorldView& v = painter.view();
  Vec2 corner = v.ToScreen(world.min());
  SpriteDraw d;
  d.sprite = &sprite.path;
  d.rect = {corner.x, corner.y, world.width * v.pixelsPerUnit, world.height * v.pixelsPerUnit};
  d.pivot = {mx ? 1 - pivot.x : pivot.x, my ? 1 - pivot.y : pivot.y};
  d.angle = gameObject()->eulerAngles().z;
  d.look = {mx, my, false};
  d.color = color;
  painter.Sprite(d);
}

} // namespace platform
