#pragma once
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/ValueType.h"

namespace platform {

class Camera;
class Collider2D;
struct Bounds2D;

/// Keeps the main camera on a target object, late in every frame, without ever showing
/// anything outside a confining area: a collider's world bounds, or a box of world points.
/// Where the area is narrower or lower than the view, the view is centred on it.
/// The camera position lives on this component's object; the main camera's x/y copy it.
class FollowCamera : public Component {
  TF_COMPONENT(FollowCamera)
public:
  Ref<GameObject> follow;        ///< object kept in view; none: the view stays put
  Vec2 offset;                   ///< view centre relative to the target
  float damping = 0;             ///< seconds to close about two thirds of the gap; 0 follows exactly
  float orthographicSize = 0;    ///< lens given to the main camera; 0 keeps the camera's own
  Ref<Collider2D> boundingShape; ///< confining area (its world bounding box)
  bool useBoundingBox = false;   ///< with no shape, confine to boundsMin..boundsMax
  Vec2 boundsMin;                ///< lower-left corner of the confining box
  Vec2 boundsMax;                ///< upper-right corner of the confining box

  /// Confines to a collider's area from now on (null: no confinement unless a box is set).
  void SetBoundingShape(Collider2D* shape);
  void SetBoundingBox(Vec2 min, Vec2 max);
  void ClearBounds();
  /// The target jumped by `delta`: the view jumps with it instead of sweeping over.
  void OnTargetObjectWarped(GameObject* target, Vec3 delta);
  /// Puts the view on the target now, without damping.
  void Snap();

  void LateUpdate() override;

private:
  void Step(float dt, bool snap);
  bool Area(Bounds2D& out) const;
};

} // namespace platform
