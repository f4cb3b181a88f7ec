#pragma once
#include "platform/object/Component.h"

/// Gives the player an object to hold, or takes the held one away.
class EventAddHandGameobject : public platform::Component {
  TF_COMPONENT(EventAddHandGameobject)
public:
  platform::Ref<platform::GameObject> handObj; ///< the object handed over

  void AddGameObject();
  void RemoveGameObject();
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
