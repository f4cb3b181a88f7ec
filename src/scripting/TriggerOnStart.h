#pragma once
#include "scripting/TriggerBase.h"

/// Fires once, when the component starts (it has nothing to initialise).
class TriggerOnStart : public TriggerBase {
  TF_COMPONENT(TriggerOnStart)
public:
  void Start() override { OnTrigger(); }
};
