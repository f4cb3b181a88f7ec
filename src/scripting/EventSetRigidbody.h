#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/physics/Rigidbody2D.h"

/// Changes a physics body: kinematic or simulated, frozen axes, velocity.
class EventSetRigidbody : public platform::Component {
  TF_COMPONENT(EventSetRigidbody)
public:
  platform::Ref<platform::Rigidbody2D> m_rigidbody2D; ///< the body changed
  platform::Vec2 velocityV2;                          ///< velocity given by SetVelocity

  /// True: kinematic; false: simulated by physics (dynamic).
  void SetIsKinematic(bool enable);
  void FreezeRotation(bool freeze);
  /// Leaves x frozen as the only constraint.
  void FreezePosX();
  void SetVelocity();

private:
  platform::Rigidbody2D* Body(const char* op);
};
