#pragma once
#include <vector>

#include "platform/math/Vec2.h"

namespace platform {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// One point where two solid colliders touch.
struct ContactPoint2D {
  Vec2 point;           ///< world position of the contact
  Vec2 normal;          ///< unit normal, from the other collider towards this one
  float separation = 0; ///< negative when the shapes overlap
};

/// A solid contact as seen from one of its two colliders.
struct Collision2D {
  Collider2D* collider = nullptr;       ///< the other collider
  Collider2D* otherCollider = nullptr;  ///< this side's collider
  Rigidbody2D* rigidbody = nullptr;     ///< the other collider's body, or null when it is static
  GameObject* gameObject = nullptr;     ///< the other collider's object
  std::vector<ContactPoint2D> contacts; ///< empty in exit notifications
  Vec2 relativeVelocity;                ///< the other body's velocity minus this body's
};

} // namespace platform
