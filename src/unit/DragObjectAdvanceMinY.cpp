/*
 * Registers a component type that has no fields or operations of its own to expose.
 */
#include "unit/DragObjectAdvanceMinY.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObjectAdvanceMinY::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<DragObjectAdvanceMinY>("DragObjectAdvanceMinY", &Component::StaticType()).Build();
  return info;
}
