#pragma once
#include "platform/object/Component.h"

/// Keeps this object on another object's world position, every frame.
class EventFollowPos : public platform::Component {
  TF_COMPONENT(EventFollowPos)
public:
  platform::Ref<platform::GameObject> followTsf; ///< the object followed

  void Update() override;
};
