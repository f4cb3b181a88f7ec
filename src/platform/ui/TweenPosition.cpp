/*
 * Blends the element's anchored position between two points at the eased position its base class
 * passes in.
 */
#include "platform/ui/TweenPosition.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const TypeInfo& TweenPosition::StaticType() {
  static const TypeInfo info =
      TypeBuilder<TweenPosition>("TweenPosition", &UiTween::StaticType())
          .Field<&TweenPosition::from>("from")
          .Field<&TweenPosition::to>("to")
          .Build();
  return info;
}

void TweenPosition::Apply(float eased) {
  auto* rt = GetComponent<RectTransform>();
  if (!rt) return;
  rt->anchoredPosition = from + (to - from) * eased;
  // Syncs at once, parents first, so the object moves without waiting for the next layout.
  rt->SyncChain();
}

} // namespace platform
