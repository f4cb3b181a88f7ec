#pragma once
#include "scripting/TriggerBase.h"

/// Fires when a pointer is pressed on the object's collider.
class TriggerOnMouseDown : public TriggerBase {
  TF_COMPONENT(TriggerOnMouseDown)
public:
  void OnMouseDown() override { OnTrigger(); }
};
