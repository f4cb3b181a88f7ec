#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/physics/Collider2D.h"

/// The root of every level resource: where the player starts, where the goal goes, the camera's bounds.
class GameLevel : public platform::Component {
  TF_COMPONENT(GameLevel)
public:
  platform::Ref<platform::GameObject> posStart;               ///< where the player unit is placed
  platform::Ref<platform::GameObject> targetRoot;             ///< the goal becomes its child
  platform::Ref<platform::Collider2D> boundingShapCollider2D; ///< bounds of the follow camera
  bool useFollowCamera = false;                               ///< false: the camera stays at its default

  /// World position of posStart; the origin (and "start pos is null") without one.
  platform::Vec3 GetStartPos() const;
  void Release() {}
};
