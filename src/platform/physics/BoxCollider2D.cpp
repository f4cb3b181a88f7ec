/*
 * Supplies a rectangle collider as a single box piece made from offset and size, registers size
 * with the reflection system beneath the base collider's fields, and has the config check test
 * both sides separately.
 */
#include "platform/physics/BoxCollider2D.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& BoxCollider2D::StaticType() {
  static const TypeInfo info =
      TypeBuilder<BoxCollider2D>("BoxCollider2D", &Collider2D::StaticType())
          .Field<&BoxCollider2D::size>("size")
          .Check<&BoxCollider2D::CheckConfig>()
          .Build();
  return info;
}

void BoxCollider2D::Shapes(std::vector<ColliderShape>& out) const { out.push_back(ColliderShape::Box(offset, size)); }

void BoxCollider2D::CheckConfig(ConfigCheck& check) const {
  check.Positive("size.x", size.x);
  check.Positive("size.y", size.y);
}

} // namespace platform
