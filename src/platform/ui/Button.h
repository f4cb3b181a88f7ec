#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

/// Clicks: a press and a release on the same element. Tints its graphic while pressed.
class Button : public Component {
  TF_COMPONENT(Button)
public:
  bool interactable = true;                       ///< false: no clicks, drawn disabled
  VoidEvent onClick;                              ///< run on each click
  Ref<Graphic> targetGraphic;                     ///< tinted by the state; unset: the graphic on this object
  Color normalColor;                              ///< tint at rest
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};     ///< tint while held
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f}; ///< tint when not interactable
  bool greyWhenDisabled = false;                  ///< also draws the graphic grey when not interactable

  void SetInteractable(bool on) { interactable = on; }
  /// Interactable, and no canvas group above says otherwise.
  bool IsInteractable() const;
  /// What a tap does, for a key standing in for one: clicks when shown and interactable.
  bool Click();
  bool pressed() const { return pressed_; }

  void OnPointerDown(const PointerEventData& e) override;
  void OnPointerUp(const PointerEventData& e) override;
  void OnPointerExit(const PointerEventData& e) override;
  void OnPointerClick(const PointerEventData& e) override;
  void OnEnable() override { ShowState(); }
  void OnDisable() override;
  void LateUpdate() override { ShowState(); }

private:
  Graphic* Target() const;
  void ShowState();
  bool pressed_ = false;
};

} // namespace platform
