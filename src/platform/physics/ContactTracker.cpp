#include "platform/physics/ContactTracker.h"

#include <box2d/box2d.h>

#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace platform {
namespace {

/// Box2D normalises face normals, so a box's side can come out as 0.99999994 instead of 1; sides
/// of approach compare normals with the axes exactly, so snap the ones that lie on an axis.
Vec2 OnAxis(Vec2 n) {
  constexpr float kEps = 1e-5f;
  if (std::fabs(n.x) < kEps && std::fabs(std::fabs(n.y) - 1) < kEps) return {0, n.y > 0 ? 1.0f : -1.0f};
  if (std::fabs(n.y) < kEps && std::fabs(std::fabs(n.x) - 1) < kEps) return {n.x > 0 ? 1.0f : -1.0f, 0};
  return n;
}

enum class Phase { Enter, Stay, Exit };

Collider2D* ColliderOf(b2Fixture* f) { return reinterpret_cast<Collider2D*>(f->GetUserData().pointer); }

struct PairKey {
  const Collider2D* lo;
  const Collider2D* hi;
  PairKey(const Collider2D* a, const Collider2D* b) : lo(a < b ? a : b), hi(a < b ? b : a) {}
  bool operator==(const PairKey&) const = default;
};

struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    size_t h = std::hash<const void*>()(k.lo);
    return h ^ (std::hash<const void*>()(k.hi) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2));
  }
};

/// A body's transform as its four numbers.
struct Placement {
  float x = 0;
  float y = 0;
  float s = 0; ///< sine of the angle
  float c = 1; ///< cosine of the angle
};

Placement PlacementOf(const b2Body* b) {
  const b2Transform& t = b->GetTransform();
  return {t.p.x, t.p.y, t.q.s, t.q.c};
}

/// Two colliders whose fixtures touch; `count` touching fixture pairs.
struct Pair {
  Ref<Collider2D> first;
  Ref<Collider2D> second;
  const Collider2D* firstRaw = nullptr;
  const Collider2D* secondRaw = nullptr;
  int count = 0;
  bool trigger = false;
  bool reported = false; ///< enter was delivered
  bool dead = false;
  bool keep = false;                  ///< this step's points are last step's (see CollectPoints)
  bool changed = true;                ///< reports arrived since the points were taken
  std::vector<ContactPoint2D> points; ///< this step's points, normals towards `first`
  const b2Body* bodies[2] = {};       ///< the bodies the points were taken from
  Placement placed[2];                ///< where those bodies were then
};

bool SamePlace(const b2Transform& a, const Placement& b) {
  return a.p.x == b.x && a.p.y == b.y && a.q.s == b.s && a.q.c == b.c;
}

/// Both bodies sleep and have not moved: the world did not update the pair's contacts, so
/// their points are the ones taken before.
bool Resting(const Pair& p) {
  return !p.changed && p.bodies[0] && !p.bodies[0]->IsAwake() && !p.bodies[1]->IsAwake() &&
         SamePlace(p.bodies[0]->GetTransform(), p.placed[0]) && SamePlace(p.bodies[1]->GetTransform(), p.placed[1]);
}

/// An exit taken when a collider left the world, delivered once both sides are known.
struct Exit {
  Ref<Collider2D> first;
  Ref<Collider2D> second;
  Ref<Rigidbody2D> firstBody;
  Ref<Rigidbody2D> secondBody;
  bool trigger;
};

struct Report {
  Collider2D* a;
  Collider2D* b;
  bool trigger;
  bool begin;
};

Vec2 VelocityOf(const Rigidbody2D* rb) { return rb ? rb->velocity() : Vec2{}; }

bool Survives(const GameObject* o) {
  while (o->parent()) o = o->parent();
  return o->dontDestroyOnLoad();
}

} // namespace

class Listener final : public b2ContactListener {
public:
  explicit Listener(std::vector<Report>& reports) : reports_(reports) {}
  void BeginContact(b2Contact* c) override { Record(c, true); }
  void EndContact(b2Contact* c) override { Record(c, false); }

private:
  void Record(b2Contact* c, bool begin) {
    b2Fixture* fa = c->GetFixtureA();
    b2Fixture* fb = c->GetFixtureB();
    reports_.push_back({ColliderOf(fa), ColliderOf(fb), fa->IsSensor() || fb->IsSensor(), begin});
  }
  std::vector<Report>& reports_;
};

struct ContactTracker::State {
  std::vector<Report> reports;
  Listener listener{reports};
  std::vector<Pair> pairs;
  std::unordered_map<PairKey, size_t, PairKeyHash> index;
  std::vector<Exit> exits;
  Collision2D scratch;
  bool dispatching = false;
  bool unloading = false;
  bool anyDead = false;

  void ApplyReports();
  void CollectPoints(b2World& world);
  void Notify(size_t pairIndex, Phase phase);
  /// Both colliders still exist and, unless this is the exit, a handler did not end the pair.
  bool StillTouching(size_t pairIndex, Phase phase) const {
    const Pair& p = pairs[pairIndex];
    return p.first && p.second && (phase == Phase::Exit || !p.dead);
  }
  void DeliverExits();
  void Compact();
  /// Calls the hooks on the objects of `self` (and of its body) while `self` exists.
  void Send(Phase phase, bool trigger, const Ref<Collider2D>& self, Collider2D& other, const Collision2D* collision);
};

void ContactTracker::State::ApplyReports() {
  for (const Report& r : reports) {
    auto it = index.find(PairKey(r.a, r.b));
    if (it != index.end()) pairs[it->second].changed = true;
    if (!r.begin) {
      if (it != index.end() && pairs[it->second].count > 0) --pairs[it->second].count;
      continue;
    }
    if (it == index.end()) {
      Pair p;
      p.first = r.a;
      p.second = r.b;
      p.firstRaw = r.a;
      p.secondRaw = r.b;
      p.trigger = r.trigger;
      it = index.emplace(PairKey(r.a, r.b), pairs.size()).first;
      pairs.push_back(std::move(p));
    }
    ++pairs[it->second].count;
  }
  reports.clear();
}

void ContactTracker::State::CollectPoints(b2World& world) {
  // Contacts between two sleeping bodies are skipped unless a pair among them needs its
  // points again (new, reported or moved); the points of resting pairs stay as they were.
  bool sleepersToo = false;
  for (Pair& p : pairs) {
    p.keep = !p.dead && !p.trigger && Resting(p);
    if (p.keep) continue;
    p.points.clear();
    bool awake = p.bodies[0] && (p.bodies[0]->IsAwake() || p.bodies[1]->IsAwake());
    sleepersToo = sleepersToo || (!p.dead && !p.trigger && !awake);
    p.bodies[0] = p.bodies[1] = nullptr;
  }
  for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
    if (!c->IsTouching() || c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor()) continue;
    const b2Body* bodyA = c->GetFixtureA()->GetBody();
    const b2Body* bodyB = c->GetFixtureB()->GetBody();
    if (!sleepersToo && !bodyA->IsAwake() && !bodyB->IsAwake()) continue;
    const Collider2D* a = ColliderOf(c->GetFixtureA());
    auto it = index.find(PairKey(a, ColliderOf(c->GetFixtureB())));
    if (it == index.end() || pairs[it->second].keep) continue;
    Pair& p = pairs[it->second];
    p.bodies[0] = bodyA;
    p.bodies[1] = bodyB;
    p.placed[0] = PlacementOf(bodyA);
    p.placed[1] = PlacementOf(bodyB);
    b2WorldManifold wm;
    c->GetWorldManifold(&wm);
    // The world's normal points from fixture A to B; ours points towards `first`.
    float sign = p.firstRaw == a ? -1.0f : 1.0f;
    Vec2 normal = OnAxis({wm.normal.x * sign, wm.normal.y * sign});
    for (int i = 0; i < c->GetManifold()->pointCount; ++i)
      p.points.push_back({{wm.points[i].x, wm.points[i].y}, normal, wm.separations[i]});
  }
  for (Pair& p : pairs) p.changed = false;
}

void ContactTracker::State::Send(
    Phase phase, bool trigger, const Ref<Collider2D>& self, Collider2D& other, const Collision2D* collision) {
  const Ref<Collider2D>& alive = self;
  Rigidbody2D* body = self->attachedRigidbody();
  GameObject* own = self->gameObject();
  GameObject* targets[2] = {own, body && body->gameObject() != own ? body->gameObject() : nullptr};
  for (GameObject* o : targets) {
    if (!o || (unloading && !Survives(o))) continue;
    for (int i = 0; i < o->componentCount() && alive; ++i) {
      Component* c = o->GetComponentAt(i);
      if (c->destroyed()) continue;
      if (trigger) {
        if (phase == Phase::Enter) c->OnTriggerEnter2D(other);
        else if (phase == Phase::Stay) c->OnTriggerStay2D(other);
        else c->OnTriggerExit2D(other);
      } else {
        if (phase == Phase::Enter) c->OnCollisionEnter2D(*collision);
        else if (phase == Phase::Stay) c->OnCollisionStay2D(*collision);
        else c->OnCollisionExit2D(*collision);
      }
    }
    if (!alive) return;
  }
}

void ContactTracker::State::Notify(size_t pairIndex, Phase phase) {
  Collider2D* first = pairs[pairIndex].first.Get();
  Collider2D* second = pairs[pairIndex].second.Get();
  if (!first || !second) return;
  bool trigger = pairs[pairIndex].trigger;
  if (trigger) {
    Send(phase, true, pairs[pairIndex].first, *second, nullptr);
    if (StillTouching(pairIndex, phase)) Send(phase, true, pairs[pairIndex].second, *first, nullptr);
    return;
  }
  Rigidbody2D* firstBody = first->attachedRigidbody();
  Rigidbody2D* secondBody = second->attachedRigidbody();
  Collision2D& c = scratch;
  c.collider = second;
  c.otherCollider = first;
  c.rigidbody = secondBody;
  c.gameObject = second->gameObject();
  c.relativeVelocity = VelocityOf(secondBody) - VelocityOf(firstBody);
  // The collision borrows the pair's points; handlers only read them, and the pair keeps them
  // for the next step, so they go back as they came.
  c.contacts.swap(pairs[pairIndex].points);
  Send(phase, false, pairs[pairIndex].first, *second, &c);
  if (StillTouching(pairIndex, phase)) {
    c.collider = first;
    c.otherCollider = second;
    c.rigidbody = firstBody;
    c.gameObject = first->gameObject();
    for (ContactPoint2D& p : c.contacts) p.normal = p.normal * -1.0f;
    c.relativeVelocity = c.relativeVelocity * -1.0f;
    Send(phase, false, pairs[pairIndex].second, *first, &c);
    for (ContactPoint2D& p : c.contacts) p.normal = p.normal * -1.0f;
  }
  c.contacts.swap(pairs[pairIndex].points);
}

void ContactTracker::State::DeliverExits() {
  bool outer = dispatching;
  dispatching = true;
  while (!exits.empty()) {
    std::vector<Exit> batch;
    batch.swap(exits);
    for (Exit& e : batch) {
      Collider2D* first = e.first.Get();
      Collider2D* second = e.second.Get();
      if (!first || !second) continue;
      if (e.trigger) {
        Send(Phase::Exit, true, e.first, *second, nullptr);
        if (e.first && e.second) Send(Phase::Exit, true, e.second, *first, nullptr);
        continue;
      }
      Collision2D c;
      c.collider = second;
      c.otherCollider = first;
      c.rigidbody = e.secondBody.Get();
      c.gameObject = second->gameObject();
      c.relativeVelocity = VelocityOf(e.secondBody.Get()) - VelocityOf(e.firstBody.Get());
      Send(Phase::Exit, false, e.first, *second, &c);
      if (!e.first || !e.second) continue;
      c.collider = first;
      c.otherCollider = second;
      c.rigidbody = e.firstBody.Get();
      c.gameObject = first->gameObject();
      c.relativeVelocity = c.relativeVelocity * -1.0f;
      Send(Phase::Exit, false, e.second, *first, &c);
    }
  }
  dispatching = outer;
}

void ContactTracker::State::Compact() {
  if (!anyDead) return;
  anyDead = false;
  std::erase_if(pairs, [](const Pair& p) { return p.dead; });
  index.clear();
  for (size_t i = 0; i < pairs.size(); ++i) index.emplace(PairKey(pairs[i].firstRaw, pairs[i].secondRaw), i);
}

ContactTracker::ContactTracker() : s_(std::make_unique<State>()) {}

ContactTracker::~ContactTracker() = default;

b2ContactListener* ContactTracker::listener() { return &s_->listener; }

void ContactTracker::BeginSceneUnload() { s_->unloading = true; }

void ContactTracker::AfterStep(b2World& world) {
  State& s = *s_;
  s.unloading = false;
  s.ApplyReports();
  s.CollectPoints(world);
  s.dispatching = true;
  // Pairs only grow in ApplyReports, so indices stay valid while handlers run.
  for (size_t i = 0; i < s.pairs.size(); ++i) {
    Pair& p = s.pairs[i];
    if (p.dead) continue;
    if (p.count > 0) {
      Phase phase = p.reported ? Phase::Stay : Phase::Enter;
      p.reported = true;
      s.Notify(i, phase);
      continue;
    }
    p.dead = true;
    s.anyDead = true;
    if (p.reported) s.Notify(i, Phase::Exit);
  }
  s.dispatching = false;
  s.DeliverExits();
  s.Compact();
}

void ContactTracker::EndContactsOf(const Collider2D& collider) {
  State& s = *s_;
  std::erase_if(s.reports, [&](const Report& r) { return r.a == &collider || r.b == &collider; });
  for (Pair& p : s.pairs) {
    if (p.dead || (p.firstRaw != &collider && p.secondRaw != &collider)) continue;
    p.dead = true;
    s.anyDead = true;
    if (!p.reported) continue;
    Collider2D* first = p.first.Get();
    Collider2D* second = p.second.Get();
    s.exits.push_back(
        {p.first, p.second, first ? first->attachedRigidbody() : nullptr,
         second ? second->attachedRigidbody() : nullptr, p.trigger});
  }
  if (s.dispatching) return;
  s.DeliverExits();
  s.Compact();
}

} // namespace platform
