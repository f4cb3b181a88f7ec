#include "unit/ObjectMovement.h"

#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeInfo.h"

namespace {
/// Share of the speed kept while the walker is off the ground.
constexpr float kAirFactor = 0.2f;
} // namespace

const platform::TypeInfo& ObjectMovement::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ObjectMovement>("ObjectMovement", &Component::StaticType())
          .Field<&ObjectMovement::moveDirection>("moveDirection")
          .Field<&ObjectMovement::moveSpeed>("moveSpeed")
          .Field<&ObjectMovement::rig2d>("rig2d")
          .Field<&ObjectMovement::C2D>("C2D")
          .Field<&ObjectMovement::canMove>("canMove")
          .Field<&ObjectMovement::groundCheckLeft>("groundCheckLeft")
          .Field<&ObjectMovement::groundCheckRight>("groundCheckRight")
          .Field<&ObjectMovement::groundLayer>("groundLayer")
          .Op<&ObjectMovement::ChangeDirection>("ChangeDirection")
          .Op<&ObjectMovement::SetCanMove>("SetCanMove")
          .Build();
  return info;
}

void ObjectMovement::Start() {
  platform::GameObject* left = groundCheckLeft.Get();
  platform::GameObject* right = groundCheckRight.Get();
  platform::BoxCollider2D* box = C2D.Get();
  if (!left || !right || !box) return;
  platform::Vec3 p = gameObject()->position();
  float r = groundCheckRadius;
  float y = p.y - box->size.y * 0.5f + box->offset.y - 0.1f;
  left->SetPosition({p.x - box->size.x * 0.5f + r, y, 0});
  right->SetPosition({p.x + box->size.x * 0.5f - r, y, 0});
}

bool ObjectMovement::Probe(const platform::GameObject& point) const {
  platform::Vec3 at = point.position();
  return platform::Physics2D::OverlapCircle({at.x, at.y}, groundCheckRadius, groundLayer) != nullptr;
}

bool ObjectMovement::GroundCheck() const {
  if (const platform::GameObject* left = groundCheckLeft.Get(); left && Probe(*left)) return true;
  const platform::GameObject* right = groundCheckRight.Get();
  return right && Probe(*right);
}

void ObjectMovement::FixedUpdate() {
  if (groundCheckLeft && groundCheckRight) isGrounded = GroundCheck();
  if (!canMove) return;
  platform::Rigidbody2D* body = rig2d.Get();
  if (!body) return;
  float vx = moveSpeed * static_cast<float>(moveDirection) * (isGrounded ? 1.0f : kAirFactor);
  rigVelocity = {vx, 0};
  body->SetVelocity(rigVelocity);
}

void ObjectMovement::ChangeDirection() {
  moveDirection = -moveDirection;
  gameObject()->SetLocalScale({static_cast<float>(moveDirection), 1, 1});
}
