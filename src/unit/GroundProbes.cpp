/*
 * Positions two ground probes from a box's size and tests each for an overlapping collider. It
 * keeps no state, so callers own the probe objects and pass the same radius to both calls.
 */
#include "unit/GroundProbes.h"

#include "platform/physics/Physics2D.h"

namespace {
bool Probe(const platform::GameObject* point, float radius, platform::LayerMask mask) {
  // A missing probe counts as no ground.
  if (!point) return false;
  platform::Vec3 at = point->position();
  return platform::Physics2D::OverlapCircle({at.x, at.y}, radius, mask) != nullptr;
}
} // namespace

void GroundProbes::Place(
    const platform::GameObject& body, const platform::BoxCollider2D& box, platform::GameObject& left,
    platform::GameObject& right, float radius) {
  platform::Vec3 p = body.position();
  // A box 1 high without offset, on a body at y 0, puts the probes at y -0.6.
  float y = p.y - box.size.y * 0.5f + box.offset.y - 0.1f;
  left.SetPosition({p.x - box.size.x * 0.5f + radius, y, 0});
  right.SetPosition({p.x + box.size.x * 0.5f - radius, y, 0});
}

bool GroundProbes::Check(
    const platform::GameObject* left, const platform::GameObject* right, float radius, platform::LayerMask mask) {
  return Probe(left, radius, mask) || Probe(right, radius, mask);
}
