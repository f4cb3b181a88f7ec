/*
 * Blends the alpha of the object's CanvasGroup between two values at the eased position its base
 * class passes in.
 */
#include "platform/ui/TweenAlpha.h"

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

const TypeInfo& TweenAlpha::StaticType() {
  static const TypeInfo info =
      TypeBuilder<TweenAlpha>("TweenAlpha", &UiTween::StaticType())
          .Field<&TweenAlpha::from>("from")
          .Field<&TweenAlpha::to>("to")
          .Build();
  return info;
}

void TweenAlpha::Apply(float eased) {
  auto* group = GetComponent<CanvasGroup>();
  // Adds the group on first use, so the tween needs no setup on its object.
  if (!group) group = gameObject()->AddComponent<CanvasGroup>();
  group->alpha = from + (to - from) * eased;
}

} // namespace platform
