/*
 * Turns pointer events into clicks and keeps a graphic's state tint in step with the button. The
 * handlers change `pressed_` and then call `ShowState`, which also runs in `LateUpdate`, so a
 * change to a flag or to a group above shows without notice to the button. Both click paths ask
 * `IsInteractable` before they run `onClick`.
 */
#include "platform/ui/Button.h"

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

const TypeInfo& Button::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Button>("Button", &Component::StaticType())
          .Field<&Button::interactable>("interactable")
          .Field<&Button::onClick>("onClick")
          .Field<&Button::targetGraphic>("targetGraphic")
          .Field<&Button::normalColor>("normalColor")
          .Field<&Button::pressedColor>("pressedColor")
          .Field<&Button::disabledColor>("disabledColor")
          .Field<&Button::greyWhenDisabled>("greyWhenDisabled")
          .Op<&Button::SetInteractable>("SetInteractable")
          .Build();
  return info;
}

// Walks from this object up to the root, so a group on the button's own object counts too. A
// disabled group is passed over.
bool Button::IsInteractable() const {
  if (!interactable) return false;
  for (const GameObject* o = gameObject(); o; o = o->parent())
    if (auto* g = o->GetComponent<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

Graphic* Button::Target() const { return targetGraphic ? targetGraphic.Get() : GetComponent<Graphic>(); }

void Button::ShowState() {
  Graphic* g = Target();
  if (!g) return;
  bool on = IsInteractable();
  // Not interactable wins over pressed. Only the state fields are written, so the graphic's own
  // colour and material stay as configured.
  g->stateTint = !on ? disabledColor : pressed_ ? pressedColor : normalColor;
  g->stateGrey = !on && greyWhenDisabled;
}

void Button::OnPointerDown(const PointerEventData&) {
  pressed_ = IsInteractable();
  ShowState();
}

void Button::OnPointerUp(const PointerEventData&) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerExit(const PointerEventData&) {
  pressed_ = false;
  ShowState();
}

bool Button::Click() {
  if (!gameObject()->activeInHierarchy() || !IsInteractable()) return false;
  onClick.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) onClick.Invoke();
}

// `OnEnable` does not clear the press, so it has to be dropped here or the button would come back
// in its pressed colour.
void Button::OnDisable() {
  pressed_ = false;
  ShowState();
}

} // namespace platform
