#pragma once
#include "platform/object/Component.h"

/// Deactivates its object when the level starts (placed in the editor view, hidden in play).
class HideOnStart : public platform::Component {
  TF_COMPONENT(HideOnStart)
public:
  void Start() override;
};
