#pragma once
#include "scripting/TriggerBase.h"

class ButtonPress;

/// Fires each time the play screen's move-right button is released or left; listens while enabled.
class TriggerMoveRightBtnUp : public TriggerBase {
  TF_COMPONENT(TriggerMoveRightBtnUp)
public:
  void OnEnable() override;
  void OnDisable() override;

private:
  void OnRightButtonUp();

  platform::Ref<ButtonPress> button_; ///< the button listened to
};
