#include "scripting/TriggerMoveRightBtnUp.h"

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/PlayPanel.h"
#include "ui/ButtonPress.h"

const platform::TypeInfo& TriggerMoveRightBtnUp::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerMoveRightBtnUp>("TriggerMoveRightBtnUp", &TriggerBase::StaticType()).Build();
  return info;
}

void TriggerMoveRightBtnUp::OnEnable() {
  PlayPanel* panel = GameCtrl::Instance()->playPanel.Get();
  ButtonPress* button = panel ? panel->rightButton.Get() : nullptr;
  if (!button) {
    platform::Log::Error("TriggerMoveRightBtnUp on " + gameObject()->name() + ": the play screen has no right button");
    return;
  }
  button->m_ExitEvent.AddListener(this, &TriggerMoveRightBtnUp::OnRightButtonUp);
  button_ = button;
}

void TriggerMoveRightBtnUp::OnDisable() {
  if (ButtonPress* button = button_.Get()) button->m_ExitEvent.RemoveListener(this, &TriggerMoveRightBtnUp::OnRightButtonUp);
  button_.Reset();
}

void TriggerMoveRightBtnUp::OnRightButtonUp() {
  platform::Log::Info("Trigger---MoveRightBtnUp");
  OnTrigger();
}
