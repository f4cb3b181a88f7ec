#pragma once
#include "platform/object/Component.h"

namespace platform {

/// Destroys its object a fixed time of game time after it starts: a one-shot effect's copy.
class Lifetime : public Component {
  TF_COMPONENT(Lifetime)
public:
  float seconds = 2; ///< game time from start to destruction

  void Start() override { Invoke("Expire", seconds); }
  void Expire();
};

} // namespace platform
