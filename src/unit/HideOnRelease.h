#pragma once
#include "platform/object/Component.h"

/// Keeps its object only in debug builds: a debugging aid in a level.
class HideOnRelease : public platform::Component {
  TF_COMPONENT(HideOnRelease)
public:
  void Start() override;
};
