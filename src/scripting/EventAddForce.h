#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/physics/Rigidbody2D.h"

/// Pushes this object's body once per call.
class EventAddForce : public platform::Component {
  TF_COMPONENT(EventAddForce)
public:
  platform::Ref<platform::Rigidbody2D> rigidbody2D; ///< this object's body, fetched at start
  platform::Vec2 force;                             ///< applied as a force, not an impulse

  void Start() override { rigidbody2D = GetComponent<platform::Rigidbody2D>(); }
  void AddForce();
};
