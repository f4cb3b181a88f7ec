#pragma once
#include <string>

#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"

/// Shows the play screen's handle button and runs level script when it is pressed.
class EventHandleButtonCtrl : public platform::Component {
  TF_COMPONENT(EventHandleButtonCtrl)
public:
  platform::VoidEvent HandleButtonEvent; ///< run at each press of the handle button

  /// Shows the button and adds one more listener: showing it twice makes a press run twice.
  void ShowHandleButton();
  /// Hides the button and removes every listener of its event list.
  void HideHandleButton();
  void DebugTest(std::string aaa);
};
