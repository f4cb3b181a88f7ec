#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"

/// A touch element that fires as soon as a finger goes down on it.
class ButtonDown : public platform::Component {
  TF_COMPONENT(ButtonDown)
public:
  platform::VoidEvent onButtonDown; ///< run at every pointer-down
  bool isButtonDown = false;        ///< between a pointer-down and the next pointer-up
  bool isButtonUp = true;           ///< the opposite state

  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
};
