#include "scripting/TriggerMoveRightBtnUp.h"

#include "core/GameCtrl.h"
#include "core/PlayControls.h"
#include "platform/event/VoidEvent.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerMoveRightBtnUp::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerMoveRightBtnUp>("TriggerMoveRightBtnUp", &TriggerBase::StaticType()).Build();
  return info;
}

namespace {
/// The release of the play screen's right button, asked for anew each time: the screen may be gone.
platform::VoidEvent* RightButtonUp(GameCtrl* game) {
  PlayControls* screen = game ? game->PlayScreen() : nullptr;
  return screen ? screen->RightButtonUp() : nullptr;
}
} // namespace

void TriggerMoveRightBtnUp::OnEnable() {
  platform::VoidEvent* up = RightButtonUp(GameCtrl::Instance());
  if (!up) {
    platform::Log::Error("TriggerMoveRightBtnUp on " + gameObject()->name() + ": the play screen has no right button");
    return;
  }
  up->AddListener(this, &TriggerMoveRightBtnUp::OnRightButtonUp);
}

void TriggerMoveRightBtnUp::OnDisable() {
  // Asks no new controller into being while the scene is torn down.
  GameCtrl* game = GameCtrl::HasInstance() ? GameCtrl::Instance() : nullptr;
  if (platform::VoidEvent* up = RightButtonUp(game)) up->RemoveListener(this, &TriggerMoveRightBtnUp::OnRightButtonUp);
}

void TriggerMoveRightBtnUp::OnRightButtonUp() {
  platform::Log::Info("Trigger---MoveRightBtnUp");
  OnTrigger();
}
