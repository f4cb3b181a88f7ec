#pragma once
#include "platform/object/Component.h"

namespace platform {

/// Holds the game's clock while its object is active: a screen over a running level that the
/// level must not go on behind.
class ClockHold : public Component {
  TF_COMPONENT(ClockHold)
public:
  void OnEnable() override;
  void OnDisable() override;
};

} // namespace platform
