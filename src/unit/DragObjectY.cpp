/*
 * Hands each dragged point to MoveAlong for the y axis: with edges -2 and 3, a point at y 5 leaves
 * the object at 3.
 */
#include "unit/DragObjectY.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObjectY::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<DragObjectY>("DragObjectY", &DragObject::StaticType())
          .Field<&DragObjectY::edgeBottomY>("edgeBottomY")
          .Field<&DragObjectY::edgeTopY>("edgeTopY")
          .Build();
  return info;
}

void DragObjectY::MoveTo(platform::Vec3 p) { MoveAlong(p, &platform::Vec3::y, edgeBottomY, edgeTopY); }
