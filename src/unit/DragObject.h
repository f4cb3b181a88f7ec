#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/render/Camera.h"
#include "platform/time/Routine.h"

/// Base of the draggable objects: a press on the object's collider starts a drag that follows
/// the primary pointer, keeping the grab point's distance to the finger, until it is released.
class DragObject : public platform::Component {
public:
  static const platform::TypeInfo& StaticType();

  platform::Vec3 offset;                     ///< object's screen point minus the pointer at the press
  platform::Ref<platform::Camera> curCamera; ///< the main camera, taken at start

  void Start() override;
  void OnMouseDown() override;

protected:
  /// Places the object for the world point `p` under the finger plus the grab offset.
  virtual void MoveTo(platform::Vec3 p) = 0;
  /// Follows `p` along one world axis only (&Vec3::x or &Vec3::y), kept from `low` to `high`.
  void MoveAlong(platform::Vec3 p, float platform::Vec3::*axis, float low, float high);

private:
  platform::Vec3 cameraAtPress_; ///< where the camera was when the drag began

  platform::Routine Drag();
  /// The world point under the pointer plus `offset`.
  platform::Vec3 PointerWorld() const;
};
