/*
 * Puts the object at the dragged point, unrestricted on any axis, until Close sets the flag; a
 * drag already under way then moves it no further.
 */
#include "unit/DragObjectAdvance.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObjectAdvance::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<DragObjectAdvance>("DragObjectAdvance", &DragObject::StaticType())
          .Op<&DragObjectAdvance::Close>("Close")
          .Build();
  return info;
}

void DragObjectAdvance::MoveTo(platform::Vec3 p) {
  if (!closed) gameObject()->SetPosition(p);
}
