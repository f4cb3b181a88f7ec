/*
 * Registers the group's fields and setters by name; the flags are plain values that the canvas
 * walks and `Button::IsInteractable` read afresh each time, so setting one needs no further call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& CanvasGroup::StaticType() {
  static const TypeInfo info =
      TypeBuilder<CanvasGroup>("CanvasGroup", &Component::StaticType())
          .Field<&CanvasGroup::alpha>("alpha")
          .Field<&CanvasGroup::interactable>("interactable")
          .Field<&CanvasGroup::blocksRaycasts>("blocksRaycasts")
          .Op<&CanvasGroup::SetAlpha>("SetAlpha")
          .Op<&CanvasGroup::SetInteractable>("SetInteractable")
          .Op<&CanvasGroup::SetBlocksRaycasts>("SetBlocksRaycasts")
          .Build();
  return info;
}

} // namespace platform
