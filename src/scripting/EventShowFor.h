#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class ConfigCheck;
}

/// Shows an object for a while: `Show` makes `targetObject` active and hides it again
/// `showTime` seconds later, unless `Keep` came first; `Hide` takes it away at once.
class EventShowFor : public platform::Component {
  TF_COMPONENT(EventShowFor)
public:
  platform::Ref<platform::GameObject> targetObject; ///< what shows; leave it inactive in the data
  float showTime = 1.5f;                            ///< seconds it stays; 0: until hidden

  void Show();
  void Hide();
  /// Cancels the hiding that `Show` set going: the object stays.
  void Keep();
  void CheckConfig(platform::ConfigCheck& check) const;

private:
  platform::Routine HideAfter(float seconds);

  platform::RoutineId pending_ = 0;
  bool hasPending_ = false;
};
