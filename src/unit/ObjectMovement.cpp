/*
 * Drives a body horizontally by writing its velocity on every physics step. Start places the
 * probes under the box, and FixedUpdate reads them first, because the result decides between full
 * and reduced speed. ChangeDirection only flips the sign and the facing; the body follows on the
 * next driven step.
 */
#include "unit/ObjectMovement.h"

#include "platform/reflect/TypeInfo.h"
#include "unit/GroundProbes.h"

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
  GroundProbes::Place(*gameObject(), *box, *left, *right, groundCheckRadius);
}

bool ObjectMovement::GroundCheck() const {
  return GroundProbes::Check(groundCheckLeft.Get(), groundCheckRight.Get(), groundCheckRadius, groundLayer);
}

void ObjectMovement::FixedUpdate() {
  // Without both probes isGrounded keeps its last value.
  if (groundCheckLeft && groundCheckRight) isGrounded = GroundCheck();
  // Stopping only ends the writes: the body is left with the velocity it has, and the ground check
  // above still runs.
  if (!canMove) return;
  platform::Rigidbody2D* body = rig2d.Get();
  if (!body) return;
  // At speed 2 heading left this gives -2 on the ground and -0.4 in the air.
  float vx = moveSpeed * static_cast<float>(moveDirection) * (isGrounded ? 1.0f : kAirFactor);
  rigVelocity = {vx, 0};
  body->SetVelocity(rigVelocity);
}

void ObjectMovement::ChangeDirection() {
  moveDirection = -moveDirection;
  // A negative x scale mirrors the object; the whole scale is replaced, so a y or z scale other
  // than 1 is lost.
  gameObject()->SetLocalScale({static_cast<float>(moveDirection), 1, 1});
}
