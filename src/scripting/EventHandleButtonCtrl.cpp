/*
 * Connects level script to the play screen's handle button. Showing the button also adds a
 * listener that raises HandleButtonEvent, and hiding it clears the listeners again. Both
 * operations reach the screen through Panel and give up when there is none.
 */
#include "scripting/EventHandleButtonCtrl.h"

#include "core/GameCtrl.h"
#include "core/PlayControls.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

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
// `op` serves only to name the caller in the log. Callers must test the result for null.
PlayControls* Panel(const char* op) {
  PlayControls* panel = GameCtrl::Instance()->PlayScreen();
  if (!panel)
    platform::Log::Error(std::string("EventHandleButtonCtrl.") + op + ": the game controller has no play screen");
  return panel;
}
} // namespace

void EventHandleButtonCtrl::ShowHandleButton() {
  PlayControls* panel = Panel("ShowHandleButton");
  if (!panel) return;
  panel->ShowHandleButton();
  // The panel keeps the listener and may outlast this component, so the listener captures a Ref
  // and tests it at each press instead of holding a raw `this`.
  platform::Ref<EventHandleButtonCtrl> self(this);
  panel->HandleButtonAddEvent([self] {
    if (self) self->HandleButtonEvent.Invoke();
  });
}

void EventHandleButtonCtrl::HideHandleButton() {
  PlayControls* panel = Panel("HideHandleButton");
  if (!panel) return;
  panel->HideHandleButton();
  // Listeners added by other components of this type go as well.
  panel->HandleButtonRemoveEvent();
}

void EventHandleButtonCtrl::DebugTest(std::string aaa) { platform::Log::Info("aaa handle button press   " + aaa); }
