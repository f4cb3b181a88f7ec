/*
 * Places a sprite in the world and hands it to the painter. The renderer first asks for bounds to
 * cull by, then calls Draw for what is visible; both go through one cached placement, so an
 * unmoved sprite costs a comparison instead of a new calculation. The cached world rectangle is
 * unrotated and the angle travels beside it, while the bounds allow for the rotation.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/object/GameObject.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Painter.h"

namespace platform {

const TypeInfo& SpriteRenderer::StaticType() {
  static const TypeInfo info =
      TypeBuilder<SpriteRenderer>("SpriteRenderer", &Component::StaticType())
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
          .Check<&SpriteRenderer::CheckConfig>()
          .Build();
  return info;
}

void SpriteRenderer::CheckConfig(ConfigCheck& check) const { check.Positive("pixelsPerUnit", pixelsPerUnit); }

namespace {
// The maximum runs over the object and its ancestors, because a parent's move shifts the sprite
// too.
std::uint64_t ChainVersion(const GameObject* o) {
  std::uint64_t v = 0;
  for (; o; o = o->parent()) v = std::max(v, o->transformVersion());
  return v;
}
} // namespace

const SpriteRenderer::Placement& SpriteRenderer::Place(Painter& painter) {
  Placement& p = placement_;
  std::uint64_t version = ChainVersion(gameObject());
  // These are the inputs the placement is built from. A new field that affects position or size
  // must be compared here and stored below, or changes to it would go unnoticed. Colour and
  // sorting are left out, as they do not move the sprite.
  if (p.valid && p.version == version && p.sprite == sprite.path && p.pixelsPerUnit == pixelsPerUnit &&
      p.pivot.x == pivot.x && p.pivot.y == pivot.y && p.flipX == flipX && p.flipY == flipY)
    return p;
  p = Placement{};
  p.valid = true;
  p.version = version;
  p.sprite = sprite.path;
  p.pixelsPerUnit = pixelsPerUnit;
  p.pivot = pivot;
  p.flipX = flipX;
  p.flipY = flipY;
  if (sprite.path.empty()) return p;
  int w = 0, h = 0;
  // Missing art still takes its place, so the painter can mark it on screen.
  if (!painter.textures().NativeSize(sprite.path, w, h)) w = h = static_cast<int>(pixelsPerUnit / 2);
  Vec3 scale = gameObject()->lossyScale();
  // A flip and a negative scale cancel each other out, hence the inequality.
  p.mirrorX = flipX != (scale.x < 0);
  p.mirrorY = flipY != (scale.y < 0);
  float ww = w / pixelsPerUnit * std::fabs(scale.x), wh = h / pixelsPerUnit * std::fabs(scale.y);
  // Mirroring moves the pivot to the other side of the picture. A 256-pixel sprite at 128 pixels
  // per unit and scale 2 is 4 units wide; with pivot 0.25 and the object at x = 10 its left edge
  // is 9, mirrored 7.
  float px = p.mirrorX ? 1 - pivot.x : pivot.x, py = p.mirrorY ? 1 - pivot.y : pivot.y;
  Vec3 at = gameObject()->position();
  p.world = {at.x - px * ww, at.y - py * wh, ww, wh};
  p.drawn = ww > 0 && wh > 0;
  p.angle = gameObject()->eulerAngles().z;
  p.bounds = p.world;
  if (p.angle == 0) return p;
  // Rotated: the circle about the pivot that holds every corner.
  const Rect& r = p.world;
  Vec2 c = at.xy();
  float radius = std::max(Vec2::Distance(c, r.min()), Vec2::Distance(c, {r.xMax(), r.yMax()}));
  radius = std::max({radius, Vec2::Distance(c, {r.x, r.yMax()}), Vec2::Distance(c, {r.xMax(), r.y})});
  p.bounds = {c.x - radius, c.y - radius, 2 * radius, 2 * radius};
  return p;
}

bool SpriteRenderer::WorldBounds(Painter& painter, Rect& out) {
  const Placement& p = Place(painter);
  out = p.bounds;
  return p.drawn;
}

void SpriteRenderer::Draw(Painter& painter) {
  const Placement& p = Place(painter);
  if (!p.drawn) return;
  const WorldView& v = painter.view();
  Vec2 corner = v.ToScreen(p.world.min());
  SpriteDraw d;
  d.sprite = &sprite.path;
  d.rect = {corner.x, corner.y, p.world.width * v.pixelsPerUnit, p.world.height * v.pixelsPerUnit};
  // The pivot is mirrored as in Place, so the painter turns the sprite about the object's
  // position.
  d.pivot = {p.mirrorX ? 1 - pivot.x : pivot.x, p.mirrorY ? 1 - pivot.y : pivot.y};
  d.angle = p.angle;
  d.look = {p.mirrorX, p.mirrorY, false};
  d.color = color;
  painter.Sprite(d);
}

} // namespace platform
