#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/ValueType.h"

/// A simple walker: drives a body left or right at a steady speed and turns around on request.
class ObjectMovement : public platform::Component {
  TF_COMPONENT(ObjectMovement)
public:
  int moveDirection = 1;                                ///< +1 right, −1 left
  float moveSpeed = 2;                                  ///< units per second on the ground
  platform::Ref<platform::Rigidbody2D> rig2d;           ///< the body it drives
  platform::Ref<platform::BoxCollider2D> C2D;           ///< the box the probes are placed under
  bool canMove = true;                                  ///< drives the body while true
  bool isGrounded = false;                              ///< result of the last ground check
  platform::Vec2 rigVelocity;                           ///< last velocity written
  float groundCheckRadius = 0.08f;                      ///< radius of each probe circle
  platform::Ref<platform::GameObject> groundCheckLeft;  ///< left ground probe point
  platform::Ref<platform::GameObject> groundCheckRight; ///< right ground probe point
  platform::LayerMask groundLayer;                      ///< layers that count as ground

  void Start() override;
  void FixedUpdate() override;

  void ChangeDirection();
  bool CanMove() const { return canMove; }
  void SetCanMove(bool value) { canMove = value; }
  bool GroundCheck() const;

private:
};
