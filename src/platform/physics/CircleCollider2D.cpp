#include "platform/physics/CircleCollider2D.h"

#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& CircleCollider2D::StaticType() {
  static const TypeInfo info = TypeBuilder<CircleCollider2D>("CircleCollider2D", &Collider2D::StaticType())
      .Field<&CircleCollider2D::radius>("radius")
      .Build();
  return info;
}

void CircleCollider2D::Shapes(std::vector<ColliderShape>& out) const {
  out.push_back(ColliderShape::Circle(offset, radius));
}

} // namespace platform
