#pragma once
#include "platform/object/Component.h"

/// Teleports the player, or a given object, to a marker.
class EventSetPosition : public platform::Component {
  TF_COMPONENT(EventSetPosition)
public:
  platform::Ref<platform::GameObject> targetTsf; ///< the marker

  /// Moves `tsf` to the marker; without it the player, whose fall is stopped.
  void SetPosition(platform::GameObject* tsf);
  void SetPosition() { SetPosition(nullptr); }
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
