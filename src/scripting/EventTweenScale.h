#pragma once
#include "platform/object/Component.h"

/// A slow endless pulse of a target's scale, from where it is to 1.02 and back.
class EventTweenScale : public platform::Component {
  TF_COMPONENT(EventTweenScale)
public:
  platform::Ref<platform::GameObject> targetTsf; ///< the object that pulses

  void Start() override { TweenScale(); }
  void TweenScale();
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
