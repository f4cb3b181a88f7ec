/*
 * Supplies a round collider as a single circle piece made from offset and radius, registers radius
 * with the reflection system beneath the base collider's fields, and has the config check test
 * that radius is positive.
 */
#include "platform/physics/CircleCollider2D.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& CircleCollider2D::StaticType() {
  static const TypeInfo info =
      TypeBuilder<CircleCollider2D>("CircleCollider2D", &Collider2D::StaticType())
          .Field<&CircleCollider2D::radius>("radius")
          .Check<&CircleCollider2D::CheckConfig>()
          .Build();
  return info;
}

void CircleCollider2D::Shapes(std::vector<ColliderShape>& out) const {
  out.push_back(ColliderShape::Circle(offset, radius));
}

void CircleCollider2D::CheckConfig(ConfigCheck& check) const { check.Positive("radius", radius); }

} // namespace platform
