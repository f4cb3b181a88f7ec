#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"

/// A hold button: an event every frame while held, and one when the finger lifts or leaves.
class ButtonPress : public platform::Component {
  TF_COMPONENT(ButtonPress)
public:
  platform::VoidEvent m_voidEvent; ///< run late in every frame while pressed
  platform::VoidEvent m_ExitEvent; ///< run on pointer-up and pointer-exit
  platform::VoidEvent OnDownEvent; ///< run on pointer-down
  bool isPress = false;            ///< pressed state

  bool IsPress() const { return isPress; }
  /// Clearing it stops the per-frame event without the exit event.
  void SetIsPress(bool press) { isPress = press; }

  void OnPointerDown(const platform::PointerEventData& e) override;
  void OnPointerUp(const platform::PointerEventData& e) override;
  void OnPointerExit(const platform::PointerEventData& e) override;
  void LateUpdate() override;
};
