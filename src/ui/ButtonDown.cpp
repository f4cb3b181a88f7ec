/*
 * Tracks whether the element is held and runs onButtonDown on pointer-down rather than on release.
 */
#include "ui/ButtonDown.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ButtonDown::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ButtonDown>("ButtonDown", &Component::StaticType())
          .Field<&ButtonDown::onButtonDown>("onButtonDown")
          .Build();
  return info;
}

void ButtonDown::OnPointerDown(const platform::PointerEventData&) {
  platform::Log::Info("OnPointerDown");
  // A second pointer-down before any pointer-up leaves both flags alone, yet the event below still
  // runs.
  if (isButtonUp) {
    isButtonDown = true;
    isButtonUp = false;
  }
  onButtonDown.Invoke();
}

void ButtonDown::OnPointerUp(const platform::PointerEventData&) {
  isButtonDown = false;
  isButtonUp = true;
}
