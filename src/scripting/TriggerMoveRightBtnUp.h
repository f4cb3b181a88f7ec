#pragma once
#include "scripting/TriggerBase.h"

/// Fires each time the play screen's move-right button is released or left; listens while enabled.
class TriggerMoveRightBtnUp : public TriggerBase {
  TF_COMPONENT(TriggerMoveRightBtnUp)
public:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnRightButtonUp();
};
