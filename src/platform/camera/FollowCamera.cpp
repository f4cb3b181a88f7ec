/*
 * Moves its own object towards the followed one, keeps the view inside the confining area, and
 * copies the resulting x and y to the main camera. LateUpdate and Snap both go through Step, with
 * and without damping. The object's position is the only record of where the view is, so each step
 * carries on from the last one.
 */
#include "platform/camera/FollowCamera.h"

#include <cmath>

#include "platform/physics/Bounds2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

/// One axis of the view centre: inside the area by half the view, or the area's middle.
float ConfineAxis(float centre, float halfView, float low, float high) {
  // With half a view of 5, an area from 0 to 8 is too small and gives 4. In an area from 0 to 20,
  // a centre of 1 is moved to 5.
  if (high - low <= 2 * halfView) return (low + high) * 0.5f;
  return std::fmin(std::fmax(centre, low + halfView), high - halfView);
}

} // namespace

const TypeInfo& FollowCamera::StaticType() {
  static const TypeInfo info =
      TypeBuilder<FollowCamera>("FollowCamera", &Component::StaticType())
          .Field<&FollowCamera::follow>("follow")
          .Field<&FollowCamera::offset>("offset")
          .Field<&FollowCamera::damping>("damping")
          .Field<&FollowCamera::orthographicSize>("orthographicSize")
          .Field<&FollowCamera::boundingShape>("boundingShape")
          .Field<&FollowCamera::useBoundingBox>("useBoundingBox")
          .Field<&FollowCamera::boundsMin>("boundsMin")
          .Field<&FollowCamera::boundsMax>("boundsMax")
          .Op<&FollowCamera::Snap>("Snap")
          .Op<&FollowCamera::ClearBounds>("ClearBounds")
          .Build();
  return info;
}

void FollowCamera::SetBoundingShape(Collider2D* shape) { boundingShape = shape; }

void FollowCamera::SetBoundingBox(Vec2 min, Vec2 max) {
  // Area prefers a shape over the box, so a shape left in place would hide the new box.
  boundingShape.Reset();
  useBoundingBox = true;
  boundsMin = min;
  boundsMax = max;
}

void FollowCamera::ClearBounds() {
  boundingShape.Reset();
  useBoundingBox = false;
}

void FollowCamera::OnTargetObjectWarped(GameObject* target, Vec3 delta) {
  // The null test matters when nothing is followed, as a null target would then match.
  if (!target || target != follow.Get()) return;
  GameObject* self = gameObject();
  // Moving by the same delta keeps the gap to the target, so damping goes on as if there had been
  // no jump. Confinement follows in the next Step.
  self->SetPosition(self->position() + Vec3{delta.x, delta.y, 0});
}

void FollowCamera::Snap() { Step(0, true); }

void FollowCamera::LateUpdate() { Step(Time::deltaTime(), false); }

bool FollowCamera::Area(Bounds2D& out) const {
  if (const Collider2D* shape = boundingShape.Get()) {
    out = shape->bounds();
    return true;
  }
  if (!useBoundingBox) return false;
  out = {boundsMin, boundsMax};
  return true;
}

void FollowCamera::Step(float dt, bool snap) {
  Camera* camera = Camera::main();
  if (!camera) return;
  // The lens is set before the view's width and height are read for confinement below.
  if (orthographicSize > 0) camera->orthographicSize = orthographicSize;
  GameObject* self = gameObject();
  Vec3 here = self->position();
  Vec2 centre = here.xy();
  if (GameObject* target = follow.Get()) {
    Vec2 goal = target->position().xy() + offset;
    // This is the share of the gap that remains: with damping 0.5, a step of 0.5 s leaves about
    // 37%. Two short steps multiply to the same share as one long one, so the result does not
    // depend on the frame rate.
    float keep = snap || damping <= 0 ? 0.0f : std::exp(-dt / damping);
    centre = goal + (centre - goal) * keep;
  }
  // Confinement comes after damping and applies even when nothing is followed.
  if (Bounds2D area; Area(area)) {
    centre.x = ConfineAxis(centre.x, camera->viewWidth() * 0.5f, area.min.x, area.max.x);
    centre.y = ConfineAxis(centre.y, camera->viewHeight() * 0.5f, area.min.y, area.max.y);
  }
  self->SetPosition({centre.x, centre.y, here.z});
  GameObject* view = camera->gameObject();
  // When the component sits on the camera's own object, the position is already set.
  if (view == self) return;
  Vec3 cameraAt = view->position();
  view->SetPosition({centre.x, centre.y, cameraAt.z});
}

} // namespace platform
