/*
 * Runs the Box2D world for the current runtime and answers overlap queries against it. Components
 * register through the Add and Remove calls; PhysicsStep then syncs bodies before colliders, steps
 * the world, writes motion back and finally delivers contact notifications. Entries may come and
 * go while the lists are being walked, so removal only blanks a slot, the loops go by index and
 * Compact closes the gaps at the next Sync. The static queries go through Instance and return null
 * or an empty list when there is no physics.
 */
#include "platform/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>

#include "platform/object/Layers.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/runtime/Runtime.h"

namespace platform {
namespace {

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

/// Fixtures carry their object's layer number; the layer matrix decides (Box2D's bits hold only 16).
class LayerFilter final : public b2ContactFilter {
public:
  explicit LayerFilter(const Layers& layers) : layers_(layers) {}
  bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
    return layers_.Collides(a->GetFilterData().categoryBits, b->GetFilterData().categoryBits);
  }

private:
  const Layers& layers_;
};

/// Collects fixtures whose broad-phase boxes overlap a query box.
class FixtureQuery final : public b2QueryCallback {
public:
  bool ReportFixture(b2Fixture* f) override {
    found.push_back(f);
    return true;
  }
  std::vector<b2Fixture*> found;
};

const Vec2 kDefaultGravity{0, -9.81f};

} // namespace

Physics2D::Physics2D()
    : contacts_(std::make_unique<ContactTracker>()),
      filter_(std::make_unique<LayerFilter>(Runtime::Current().layers())),
      world_(std::make_unique<b2World>(b2Vec2(kDefaultGravity.x, kDefaultGravity.y))) {
  world_->SetContactListener(contacts_->listener());
  world_->SetContactFilter(filter_.get());
}

// Defaulted here, where ContactTracker and b2World are complete types, as unique_ptr needs them to
// be for deletion.
Physics2D::~Physics2D() = default;

Physics2D* Physics2D::Instance() {
  return Runtime::HasCurrent() ? Runtime::Current().GetService<Physics2D>() : nullptr;
}

Vec2 Physics2D::gravity() {
  Physics2D* p = Instance();
  if (!p) return kDefaultGravity;
  b2Vec2 g = p->world_->GetGravity();
  return {g.x, g.y};
}

void Physics2D::SetGravity(Vec2 g) {
  if (Physics2D* p = Instance()) p->world_->SetGravity({g.x, g.y});
}

void Physics2D::AddBody(Rigidbody2D& body) {
  bodies_.push_back(&body);
  relink_ = true;
}

void Physics2D::RemoveBody(Rigidbody2D& body) {
  std::replace(bodies_.begin(), bodies_.end(), &body, static_cast<Rigidbody2D*>(nullptr));
  compact_ = true;
}

void Physics2D::AddCollider(Collider2D& collider) {
  // Each enabling takes a higher number, the first being 1, and OverlapPoint picks by it.
  collider.enableOrder = ++enableCounter_;
  colliders_.push_back(&collider);
  relink_ = true;
}

void Physics2D::RemoveCollider(Collider2D& collider) {
  // The slot is blanked before Detach, so anything Detach sets off no longer meets this collider
  // in the list.
  std::replace(colliders_.begin(), colliders_.end(), &collider, static_cast<Collider2D*>(nullptr));
  compact_ = true;
  collider.Detach();
}

void Physics2D::DetachColliders(const Rigidbody2D& body) {
  relink_ = true;
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider2D* c = colliders_[i]; c && c->attachedRigidbody() == &body) c->Detach();
}

void Physics2D::Compact() {
  if (!compact_) return;
  compact_ = false;
  std::erase(bodies_, nullptr);
  std::erase(colliders_, nullptr);
}

void Physics2D::LinkColliders() {
  // Cleared before the loop, so a relink requested while it runs stays set for a later pass.
  relink_ = false;
  // Handlers of exits caused here may add colliders; they are picked up by the index loop.
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider2D* c = colliders_[i]) c->PrepareStep(true);
}

void Physics2D::Sync(float dt) {
  Compact();
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* b = bodies_[i]) b->PrepareStep(dt);
  // LinkColliders prepares every collider itself, so the plain pass below is needed only when no
  // relink is due.
  if (relink_) {
    LinkColliders();
    return;
  }
  for (size_t i = 0; i < colliders_.size(); ++i)
    if (Collider2D* c = colliders_[i]) c->PrepareStep(false);
}

void Physics2D::PhysicsStep(float dt) {
  Sync(dt);
  world_->Step(dt, velocityIterations, positionIterations);
  for (size_t i = 0; i < bodies_.size(); ++i)
    if (Rigidbody2D* b = bodies_[i]) b->FinishStep();
  // Runs after FinishStep, so handlers read transforms that already hold this step's motion.
  contacts_->AfterStep(*world_);
}

void Physics2D::OnSceneUnload() { contacts_->BeginSceneUnload(); }

template <class F>
void Physics2D::Query(Vec2 center, float radius, LayerMask mask, F&& found) {
  if (relink_) LinkColliders();
  b2CircleShape circle;
  circle.m_radius = radius;
  b2Transform at({center.x, center.y}, b2Rot(0));
  b2AABB box{{center.x - radius, center.y - radius}, {center.x + radius, center.y + radius}};
  FixtureQuery query;
  world_->QueryAABB(&query, box);
  // The fixtures were gathered first, so found runs outside the tree walk. The box is only a
  // coarse test: for centre (2, 1) and radius 0.5 it spans (1.5, 0.5) to (2.5, 1.5), and its
  // corners lie outside the circle. The exact test follows, a plain point test when the radius is
  // 0.
  for (b2Fixture* f : query.found) {
    Collider2D* c = ColliderOf(f);
    if (!mask.Contains(c->gameObject()->layer())) continue;
    bool hit =
        radius > 0 ? b2TestOverlap(&circle, 0, f->GetShape(), 0, at, f->GetBody()->GetTransform())
                   : f->TestPoint({center.x, center.y});
    if (hit && !found(c)) return;
  }
}

Collider2D* Physics2D::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  Physics2D* p = Instance();
  if (!p) return nullptr;
  Collider2D* first = nullptr;
  p->Query(center, radius, mask, [&](Collider2D* c) {
    first = c;
    return false;
  });
  return first;
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
  std::vector<Collider2D*> all;
  Physics2D* p = Instance();
  if (!p) return all;
  p->Query(center, radius, mask, [&](Collider2D* c) {
    // A collider made of several fixtures can be reported once per fixture, so repeats are
    // dropped.
    if (std::find(all.begin(), all.end(), c) == all.end()) all.push_back(c);
    return true;
  });
  return all;
}

Collider2D* Physics2D::OverlapPoint(Vec2 point, LayerMask mask) {
  Physics2D* p = Instance();
  if (!p) return nullptr;
  Collider2D* best = nullptr;
  p->Query(point, 0, mask, [&](Collider2D* c) {
    // Visits all hits: of enable orders 3 and 7, the collider with 7 wins.
    if (!best || c->enableOrder > best->enableOrder) best = c;
    return true;
  });
  return best;
}

} // namespace platform
