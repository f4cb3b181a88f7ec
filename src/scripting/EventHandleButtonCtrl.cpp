#include "scripting/EventHandleButtonCtrl.h"

#include "core/GameCtrl.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/PlayPanel.h"

const platform::TypeInfo& EventHandleButtonCtrl::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventHandleButtonCtrl>("EventHandleButtonCtrl", &Component::StaticType())
          .Field<&EventHandleButtonCtrl::HandleButtonEvent>("HandleButtonEvent")
          .Op<&EventHandleButtonCtrl::ShowHandleButton>("ShowHandleButton")
          .Op<&EventHandleButtonCtrl::HideHandleButton>("HideHandleButton")
          .Op<&EventHandleButtonCtrl::DebugTest>("DebugTest")
          .Build();
  return info;
}

namespace {
PlayPanel* Panel(const char* op) {
  PlayPanel* panel = GameCtrl::Instance()->playPanel.Get();
  if (!panel) platform::Log::Error(std::string("EventHandleButtonCtrl.") + op + ": the game controller has no play screen");
  return panel;
}
} // namespace

void EventHandleButtonCtrl::ShowHandleButton() {
  PlayPanel* panel = Panel("ShowHandleButton");
  if (!panel) return;
  panel->ShowHandleButton();
  platform::Ref<EventHandleButtonCtrl> self(this);
  panel->HandleButtonAddEvent([self] {
    if (self) self->HandleButtonEvent.Invoke();
  });
}

void EventHandleButtonCtrl::HideHandleButton() {
  PlayPanel* panel = Panel("HideHandleButton");
  if (!panel) return;
  panel->HideHandleButton();
  panel->HandleButtonRemoveEvent();
}

void EventHandleButtonCtrl::DebugTest(std::string aaa) { platform::Log::Info("aaa handle button press   " + aaa); }
