#include "platform/physics/BoxCollider2D.h"

#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& BoxCollider2D::StaticType() {
  static const TypeInfo info = TypeBuilder<BoxCollider2D>("BoxCollider2D", &Collider2D::StaticType())
      .Field<&BoxCollider2D::size>("size")
      .Build();
  return info;
}

void BoxCollider2D::Shapes(std::vector<ColliderShape>& out) const { out.push_back(ColliderShape::Box(offset, size)); }

} // namespace platform
