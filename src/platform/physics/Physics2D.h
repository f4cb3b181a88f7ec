#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/reflect/ValueType.h"
#include "platform/runtime/Service.h"

class b2ContactFilter;
class b2World;

namespace platform {

class Collider2D;
class ContactTracker;
class Rigidbody2D;

/// The 2D physics world: steps bodies at the fixed rate, keeps them in line with their
/// objects' transforms and delivers contact notifications after each step.
class Physics2D final : public Service {
public:
  Physics2D();
  ~Physics2D() override;

  /// The physics of the current runtime, or null.
  static Physics2D* Instance();

  /// First collider on a layer in `mask` that overlaps the circle (triggers included), or null.
  static Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = AllLayers());
  static std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = AllLayers());
  /// The collider under a point; of several, the one enabled most recently (the pointer's pick).
  static Collider2D* OverlapPoint(Vec2 point, LayerMask mask = AllLayers());
  static Vec2 gravity();
  static void SetGravity(Vec2 g);
  static LayerMask AllLayers() { return {~0u}; }

  int velocityIterations = 8; ///< solver passes per step
  int positionIterations = 3; ///< solver passes per step

  void PhysicsStep(float dt) override;
  void OnSceneUnload() override;

  // --- used by the components ------------------------------------------------
  b2World& world() { return *world_; }
  ContactTracker& contacts() { return *contacts_; }
  void AddBody(Rigidbody2D& body);
  void RemoveBody(Rigidbody2D& body);
  void AddCollider(Collider2D& collider);
  void RemoveCollider(Collider2D& collider);
  /// Detaches the colliders on `body`; they find their new body at the next step.
  void DetachColliders(const Rigidbody2D& body);
  /// Bodies or colliders came or went: colliders re-resolve their bodies before the next step.
  void MarkRelink() { relink_ = true; }

private:
  /// Brings bodies and fixtures in line with the objects.
  void Sync(float dt);
  /// Attaches colliders enabled since the last step, so queries see them.
  void LinkColliders();
  void Compact();
  template <class F>
  void Query(Vec2 center, float radius, LayerMask mask, F&& found);

  // The world goes first: it must not outlive what it calls back into.
  std::unique_ptr<ContactTracker> contacts_;
  std::unique_ptr<b2ContactFilter> filter_;
  std::unique_ptr<b2World> world_;
  std::vector<Rigidbody2D*> bodies_;
  std::vector<Collider2D*> colliders_;
  std::uint64_t enableCounter_ = 0;
  bool relink_ = false;
  bool compact_ = false;
};

} // namespace platform
