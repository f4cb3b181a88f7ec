#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/Rigidbody2D.h"

/// A platform the player pushes along its track: its body moves on x only and stays between
/// `minX` and `maxX` (the world x of its origin), stopping dead at either end. A shove keeps it
/// sliding on, slowing by `slowDown`, so it can be sent out over a pit the player cannot follow.
class PushPlatform : public platform::Component {
  TF_COMPONENT(PushPlatform)
public:
  float minX = 0;     ///< the track's left end
  float maxX = 0;     ///< the track's right end
  float slowDown = 4; ///< units/s² a sliding platform loses

  void Start() override;
  void FixedUpdate() override;

private:
  platform::Ref<platform::Rigidbody2D> body_;
  float lastX_ = 0; ///< the origin's x at the previous step
  float slide_ = 0; ///< the speed it slides on at
};
