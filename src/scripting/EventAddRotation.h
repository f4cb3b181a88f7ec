#pragma once
#include "platform/object/Component.h"

/// Turns a target about z by a given angle; an earlier turn still running is not stopped.
class EventAddRotation : public platform::Component {
  TF_COMPONENT(EventAddRotation)
public:
  platform::Ref<platform::GameObject> targetTsf; ///< the object turned
  float durTime = 1;                             ///< seconds per turn

  void AddRotation(int angle);
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
