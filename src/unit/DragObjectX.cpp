/*
 * Hands each dragged point to MoveAlong for the x axis, so y and z keep their values and x stops
 * at the edges.
 */
#include "unit/DragObjectX.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObjectX::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<DragObjectX>("DragObjectX", &DragObject::StaticType())
          .Field<&DragObjectX::edgeMinX>("edgeMinX")
          .Field<&DragObjectX::edgeMaxX>("edgeMaxX")
          .Build();
  return info;
}

void DragObjectX::MoveTo(platform::Vec3 p) { MoveAlong(p, &platform::Vec3::x, edgeMinX, edgeMaxX); }
