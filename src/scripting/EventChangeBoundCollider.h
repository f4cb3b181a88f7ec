#pragma once
#include "platform/object/Component.h"
#include "platform/physics/Collider2D.h"

/// Moves the follow camera's bounds to another shape while the level runs.
class EventChangeBoundCollider : public platform::Component {
  TF_COMPONENT(EventChangeBoundCollider)
public:
  platform::Ref<platform::Collider2D> c2d; ///< the new confining shape

  void ChangeBoundCollider();
};
