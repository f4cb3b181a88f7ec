/*
 * Keeps a pressed flag that the pointer handlers set and clear, and that LateUpdate polls to
 * repeat m_voidEvent.
 */
#include "ui/ButtonPress.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ButtonPress::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ButtonPress>("ButtonPress", &Component::StaticType())
          .Field<&ButtonPress::m_voidEvent>("m_voidEvent")
          .Field<&ButtonPress::m_ExitEvent>("m_ExitEvent")
          .Field<&ButtonPress::OnDownEvent>("OnDownEvent")
          .Op<&ButtonPress::SetIsPress>("SetIsPress")
          .Build();
  return info;
}

void ButtonPress::OnPointerDown(const platform::PointerEventData&) {
  isPress = true;
  OnDownEvent.Invoke();
}

void ButtonPress::OnPointerUp(const platform::PointerEventData&) {
  isPress = false;
  m_ExitEvent.Invoke();
}

void ButtonPress::OnPointerExit(const platform::PointerEventData&) {
  // Neither this handler nor OnPointerUp checks isPress first, so m_ExitEvent runs for both
  // events, even when the press was already cleared.
  isPress = false;
  m_ExitEvent.Invoke();
}

void ButtonPress::LateUpdate() {
  if (isPress) m_voidEvent.Invoke();
}
