#pragma once
#include <cstdint>
#include <vector>

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/physics/Bounds2D.h"
#include "platform/physics/ColliderShape.h"

class b2Body;
class b2Fixture;

namespace platform {

class Physics2D;
class Rigidbody2D;

/// Base of the collider shapes. A collider belongs to the nearest enabled Rigidbody2D on its
/// object or a parent; without one it sits on a static body of its own at its object.
class Collider2D : public Component {
  TF_COMPONENT(Collider2D)
public:
  bool isTrigger = false; ///< reports overlaps instead of colliding
  Vec2 offset;            ///< shape offset in the object's space
  float friction = 0.4f;  ///< surface friction
  float bounciness = 0;   ///< restitution

  /// World-space box around the shape (also while the collider is disabled).
  Bounds2D bounds() const;
  /// The world box of each convex piece (a tile map's merged rectangles, one by one).
  std::vector<Bounds2D> pieceBounds() const;
  /// The body this collider moves with, or null when it is static.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  /// The point lies inside the shape; works without physics (disabled colliders too).
  virtual bool OverlapPoint(Vec2 worldPoint) const;
  /// Convex pieces in the object's space before scale.
  virtual void Shapes(std::vector<ColliderShape>& out) const = 0;

  void OnEnable() override;
  void OnDisable() override;

  // --- used by Physics2D --------------------------------------------------
  /// Attaches to the right body (creating a static one if needed), follows transform,
  /// scale, layer and field changes. `relink` re-resolves which body to use.
  void PrepareStep(bool relink);
  /// Removes the fixtures (contacts end); the collider re-attaches at the next step.
  void Detach();
  bool attached() const { return body_ != nullptr; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  /// Order of the last enable; later colliders win pointer picks.
  std::uint64_t enableOrder = 0;

protected:
  /// The shape fields changed since the fixtures were built.
  virtual bool ShapeFieldsChanged() const = 0;
  /// Remembers the shape fields the fixtures are built from.
  virtual void RememberShapeFields() = 0;

private:
  /// Everything the fixtures and the own body are built from; compared each step.
  struct Inputs {
    Vec3 worldPosition;           ///< object's world position (own static body only)
    Quat worldRotation;           ///< object's world rotation (own static body only)
    Vec3 position;                ///< object's origin in the body's frame, before the body's scale
    Quat rotation;                ///< object's rotation relative to the body's object
    Vec3 scale = Vec3::One();     ///< object's scale relative to the body's object
    Vec3 bodyScale = Vec3::One(); ///< world scale of the body's object
    GameObject* parent = nullptr;
    int layer = 0;
    bool isTrigger = false;
    float friction = 0;
    float bounciness = 0;
    Vec2 offset;
  };
  Inputs Gather() const;
  /// The fields read from the collider and its object are those the fixtures were built from.
  bool SameFields() const;
  Rigidbody2D* FindRigidbody() const;
  void Attach(Rigidbody2D* rigidbody);
  void BuildFixtures();
  void DestroyFixtures();
  /// Moves the own static body when only the object's world placement changed.
  bool FollowOwnBody(const Inputs& now);
  /// An object-space point (before scale) in the body's frame.
  Vec2 BodyPoint(Vec2 p) const;

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;    ///< the body the fixtures are on
  b2Body* ownBody_ = nullptr; ///< static body owned by this collider
  Rigidbody2D* rigidbody_ = nullptr;
  std::vector<b2Fixture*> fixtures_;
  Inputs built_{};                   ///< what the fixtures were built from
  std::uint64_t checkedVersion_ = 0; ///< chain version when `built_` was last compared
};

} // namespace platform
