#pragma once
#include "scripting/TriggerBase.h"

/// Fires when a pointer that was pressed on the object's collider is released, wherever it is.
class TriggerOnMouseUp : public TriggerBase {
  TF_COMPONENT(TriggerOnMouseUp)
public:
  void OnMouseUp() override { OnTrigger(); }
};
