/*
 * Replaces the rectangle's anchored position at start when the screen is higher than it is wide.
 */
#include "ui/UprightPlacement.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/render/Screen.h"
#include "platform/ui/RectTransform.h"

const platform::TypeInfo& UprightPlacement::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UprightPlacement>("UprightPlacement", &Component::StaticType())
          .Field<&UprightPlacement::anchoredPosition>("anchoredPosition")
          .Build();
  return info;
}

void UprightPlacement::Start() {
  // A square screen counts as sideways. The test runs in Start alone, so turning the screen later
  // moves nothing.
  if (platform::Screen::height() <= platform::Screen::width()) return;
  if (auto* rect = GetComponent<platform::RectTransform>()) rect->anchoredPosition = anchoredPosition;
}
