/*
 * Keeps Box2D fixtures in step with a component's shape, fields and transform. PrepareStep
 * compares a fresh Gather with built_, the snapshot the fixtures came from, and does the least
 * that suffices: nothing, moving the own static body, rebuilding the fixtures, or detaching and
 * attaching to another body. Derived classes supply the pieces through Shapes and track their own
 * fields with ShapeFieldsChanged and RememberShapeFields. Bounds and point queries read the shapes
 * and the transform directly, so they need no body.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/physics/ChainVersion.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/ContactWake.h"
#include "platform/physics/Physics2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& Collider2D::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Collider2D>("Collider2D", &Component::StaticType())
          .Field<&Collider2D::isTrigger>("isTrigger")
          .Field<&Collider2D::offset>("offset")
          .Field<&Collider2D::friction>("friction")
          .Field<&Collider2D::bounciness>("bounciness")
          .Build();
  return info;
}

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
// Boxes compare half-width times half-height with this, so they drop out below a full area of
// 4e-6; polygons compare their full area.
constexpr float kMinArea = 1e-6f;

// Exact comparison: q and -q are the same turn but count as different, which costs no more than a
// needless update.
bool Same(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

template <class I>
bool SamePlace(const I& a, const I& b) {
  return a.worldPosition == b.worldPosition && Same(a.worldRotation, b.worldRotation);
}

/// Everything but the world placement.
template <class I>
bool SameShape(const I& a, const I& b) {
  // Placement is left out so that PrepareStep can tell a plain move, which keeps the fixtures,
  // from a change that needs new ones.
  return a.position == b.position && Same(a.rotation, b.rotation) && a.scale == b.scale && a.bodyScale == b.bodyScale &&
         a.parent == b.parent && a.layer == b.layer && a.isTrigger == b.isTrigger && a.friction == b.friction &&
         a.bounciness == b.bounciness && a.offset == b.offset;
}

float ZRadians(Quat q) {
  float z = q.ToEuler().z;
  // Wraps the upper half of the circle to negative angles: 270 degrees becomes -90, about -1.571
  // radians.
  if (z > 180) z -= 360;
  return z * kDegToRad;
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

/// Twice the signed area (positive: counter-clockwise).
float SignedArea2(const std::vector<Vec2>& pts) {
  float a = 0;
  // The modulo closes the ring. For the unit square (0,0), (1,0), (1,1), (0,1) the terms are 0, 1,
  // 1, 0, giving 2 for an area of 1.
  for (size_t i = 0; i < pts.size(); ++i) a += Cross(pts[i], pts[(i + 1) % pts.size()]);
  return a;
}

bool InsideConvex(const std::vector<Vec2>& pts, Vec2 p) {
  // Lets the edge test below accept either winding; a point exactly on an edge yields 0 and counts
  // as inside.
  float sign = SignedArea2(pts) >= 0 ? 1.0f : -1.0f;
  for (size_t i = 0; i < pts.size(); ++i) {
    Vec2 a = pts[i], b = pts[(i + 1) % pts.size()];
    if (Cross(b - a, p - a) * sign < 0) return false;
  }
  return true;
}

bool InsideShape(const ColliderShape& s, Vec2 p) {
  switch (s.kind) {
    case ColliderShape::Kind::Box:
      return std::fabs(p.x - s.center.x) <= std::fabs(s.size.x) * 0.5f &&
             std::fabs(p.y - s.center.y) <= std::fabs(s.size.y) * 0.5f;
    case ColliderShape::Kind::Circle: return Vec2::Distance(p, s.center) <= s.radius;
    case ColliderShape::Kind::Polygon: return InsideConvex(s.points, p);
  }
  return false;
}
} // namespace

std::vector<Bounds2D> Collider2D::pieceBounds() const {
  std::vector<ColliderShape> shapes;
  Shapes(shapes);
  GameObject* go = gameObject();
  Vec3 s = go->lossyScale();
  float maxScale = std::max(std::fabs(s.x), std::fabs(s.y));
  std::vector<Bounds2D> out;
  for (const ColliderShape& shape : shapes) {
    Bounds2D b;
    bool any = false;
    auto add = [&](Vec2 p) {
      // The first point replaces the default box, which would otherwise pull the result towards
      // its own values.
      if (!any) {
        b.min = b.max = p;
        any = true;
        return;
      }
      b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
      b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
    };
    switch (shape.kind) {
      case ColliderShape::Kind::Box: {
        Vec2 h = shape.size * 0.5f;
        // All four corners are needed because a turned object can have any of them outermost: a 2
        // by 2 box at 45 degrees reaches about 1.414 each way.
        for (Vec2 corner : {Vec2{-h.x, -h.y}, Vec2{h.x, -h.y}, Vec2{h.x, h.y}, Vec2{-h.x, h.y}})
          add(go->TransformPoint(shape.center + corner).xy());
        break;
      }
      case ColliderShape::Kind::Circle: {
        Vec2 c = go->TransformPoint(shape.center).xy();
        // A circle stays a circle under uneven scale: radius 0.5 at scale (2, 3) becomes 1.5, the
        // rule BuildFixtures also uses.
        float r = shape.radius * maxScale;
        add(c - Vec2{r, r});
        add(c + Vec2{r, r});
        break;
      }
      case ColliderShape::Kind::Polygon:
        for (Vec2 p : shape.points) add(go->TransformPoint(p).xy());
        break;
    }
    if (any) out.push_back(b);
  }
  return out;
}

Bounds2D Collider2D::bounds() const {
  std::vector<Bounds2D> pieces = pieceBounds();
  // With no pieces the result is a box of zero size at the object's position.
  if (pieces.empty()) return {gameObject()->position().xy(), gameObject()->position().xy()};
  Bounds2D b = pieces.front();
  for (const Bounds2D& p : pieces) {
    b.min = {std::min(b.min.x, p.min.x), std::min(b.min.y, p.min.y)};
    b.max = {std::max(b.max.x, p.max.x), std::max(b.max.y, p.max.y)};
  }
  return b;
}

bool Collider2D::OverlapPoint(Vec2 worldPoint) const {
  std::vector<ColliderShape> shapes;
  Shapes(shapes);
  // Moving the point into object space lets the pieces be tested as Shapes gives them, before
  // scale.
  Vec2 local = gameObject()->InverseTransformPoint(worldPoint).xy();
  return std::any_of(shapes.begin(), shapes.end(), [&](const ColliderShape& s) { return InsideShape(s, local); });
}

void Collider2D::OnEnable() {
  // Without a physics instance the collider stays unregistered; OnDisable relies on the pointer
  // kept here.
  physics_ = Physics2D::Instance();
  if (physics_) physics_->AddCollider(*this);
}

void Collider2D::OnDisable() {
  if (physics_) physics_->RemoveCollider(*this);
}

// Reads rigidbody_ and ownBody_, so Attach must set them before BuildFixtures calls this.
Collider2D::Inputs Collider2D::Gather() const {
  Inputs in{};
  in.scale = Vec3::One();
  GameObject* go = gameObject();
  GameObject* bodyObject = rigidbody_ ? rigidbody_->gameObject() : go;
  // Most static colliders sit on root objects, where world values are the local ones.
  bool root = !go->parent();
  // On a rigidbody the world placement keeps its defaults, so the body's own motion never looks
  // like a change.
  if (ownBody_) {
    in.worldPosition = root ? go->localPosition() : go->position();
    in.worldRotation = root ? go->localRotation() : go->rotation();
  }
  // Climbs from the collider's object to just below the body's, applying one level per round. An
  // object at (1,0) under a parent at (2,0) with scale 2 ends at (2,0) + 2 * (1,0) = (4,0). On the
  // body's own object the loop does not run.
  for (GameObject* o = go; o && o != bodyObject; o = o->parent()) {
    in.position = o->localPosition() + o->localRotation().Rotate(Vec3::Scale(o->localScale(), in.position));
    in.rotation = o->localRotation() * in.rotation;
    in.scale = Vec3::Scale(o->localScale(), in.scale);
  }
  in.bodyScale = bodyObject == go && root ? go->localScale() : bodyObject->lossyScale();
  in.parent = go->parent();
  in.layer = go->layer();
  in.isTrigger = isTrigger;
  in.friction = friction;
  in.bounciness = bounciness;
  in.offset = offset;
  return in;
}

// Inlined into the per-step check, which runs for every collider.
[[gnu::always_inline]] inline bool Collider2D::SameFields() const {
  return gameObject()->layer() == built_.layer && isTrigger == built_.isTrigger && friction == built_.friction &&
         bounciness == built_.bounciness && offset == built_.offset;
}

// Disabled rigidbodies and those without a body are passed over, so one further up can be chosen;
// null leads to an own static body.
Rigidbody2D* Collider2D::FindRigidbody() const {
  for (GameObject* o = gameObject(); o; o = o->parent())
    for (int i = 0; i < o->componentCount(); ++i)
      if (auto* rb = dynamic_cast<Rigidbody2D*>(o->GetComponentAt(i)); rb && rb->isActiveAndEnabled() && rb->body())
        return rb;
  return nullptr;
}

void Collider2D::PrepareStep(bool relink) {
  // Nothing on the chain of parents moved or was re-parented: the transform part of the inputs
  // is as last compared, so only the fields need a look.
  std::uint64_t version = ChainVersion(*gameObject());
  if (!relink && body_ && version == checkedVersion_ && !ShapeFieldsChanged() && SameFields()) return;
  if (relink || !body_ || gameObject()->parent() != built_.parent) {
    Rigidbody2D* rb = FindRigidbody();
    // The test of body_ matters for static colliders: before the first attach both rb and
    // rigidbody_ are null, and comparing them alone would never create the body.
    if (!body_ || rb != rigidbody_) {
      Detach();
      Attach(rb);
      return;
    }
  }
  // Can be recorded early because each path below leaves built_ equal to the current inputs.
  checkedVersion_ = version;
  Inputs now = Gather();
  bool shapeSame = !ShapeFieldsChanged();
  if (shapeSame && SameShape(now, built_) && SamePlace(now, built_)) return;
  if (shapeSame && SameShape(now, built_) && FollowOwnBody(now)) return;
  // Goes before DestroyFixtures because Box2D drops a fixture's contacts along with it, and with
  // them the record of what touched this body.
  ContactWake::WakeTouching(body_);
  DestroyFixtures();
  BuildFixtures();
}

bool Collider2D::FollowOwnBody(const Inputs& now) {
  if (!ownBody_) return false;
  bool turned = !Same(now.worldRotation, built_.worldRotation);
  // An unturned body keeps its exact angle instead of one recomputed from the quaternion.
  float angle = turned ? ZRadians(now.worldRotation) : ownBody_->GetAngle();
  ownBody_->SetTransform({now.worldPosition.x, now.worldPosition.y}, angle);
  // SetTransform wakes no neighbours, so a body asleep on this one would otherwise stay where it
  // was.
  ContactWake::WakeTouching(ownBody_);
  built_ = now;
  return true;
}

// Expects a detached collider: ownBody_ must be null here, or Gather would treat a rigidbody's
// collider as static.
void Collider2D::Attach(Rigidbody2D* rigidbody) {
  rigidbody_ = rigidbody;
  if (rigidbody) {
    body_ = rigidbody->body();
  } else {
    GameObject* go = gameObject();
    Vec3 p = go->position();
    b2BodyDef def;
    def.type = b2_staticBody;
    def.position = {p.x, p.y};
    def.angle = ZRadians(go->rotation());
    ownBody_ = physics_->world().CreateBody(&def);
    body_ = ownBody_;
  }
  BuildFixtures();
}

void Collider2D::Detach() {
  if (!body_) return;
  ContactWake::WakeTouching(body_);
  DestroyFixtures();
  // Runs after the fixtures are gone, so end reports queued by their destruction are discarded
  // too, and before rigidbody_ is cleared, because the exits record attachedRigidbody().
  physics_->contacts().EndContactsOf(*this);
  // Only the own static body is destroyed here; a rigidbody's body is left alone.
  if (ownBody_) physics_->world().DestroyBody(ownBody_);
  ownBody_ = nullptr;
  body_ = nullptr;
  rigidbody_ = nullptr;
}

Vec2 Collider2D::BodyPoint(Vec2 p) const {
  // Uses built_, so BuildFixtures must store the snapshot first. Without rotation, point (1,0)
  // with scale 2, position (3,0) and body scale 2 becomes (3 + 2) * 2 = 10 on x. The body's scale
  // is baked in because Box2D bodies have none.
  Vec3 v = built_.position + built_.rotation.Rotate(Vec3::Scale(built_.scale, Vec3(p)));
  v = Vec3::Scale(built_.bodyScale, v);
  return {v.x, v.y};
}

void Collider2D::BuildFixtures() {
  built_ = Gather();
  RememberShapeFields();
  std::vector<ColliderShape> shapes;
  Shapes(shapes);
  Vec3 s = Vec3::Scale(built_.bodyScale, built_.scale);
  float angle = ZRadians(built_.rotation);
  b2FixtureDef def;
  def.density = 1;
  def.friction = friction;
  def.restitution = bounciness;
  def.isSensor = isTrigger;
  // The world's filter reads the layer number from here and asks the layer matrix.
  def.filter.categoryBits = static_cast<uint16>(built_.layer);
  // ContactTracker casts this back to a Collider2D, so the fixtures must not outlive the collider.
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  for (const ColliderShape& shape : shapes) {
    // Declared outside the switch so that def.shape still points at a live object when
    // CreateFixture clones it.
    b2PolygonShape polygon;
    b2CircleShape circle;
    switch (shape.kind) {
      case ColliderShape::Kind::Box: {
        Vec2 c = BodyPoint(shape.center);
        // A mirrored scale may be negative, but half extents may not: size (2, 1) at scale (-3, 2)
        // gives 3 and 1.
        float hx = std::fabs(shape.size.x * s.x) * 0.5f, hy = std::fabs(shape.size.y * s.y) * 0.5f;
        // Skips just this piece, so fixtures_ can hold fewer entries than Shapes returned.
        if (hx * hy < kMinArea) continue;
        polygon.SetAsBox(hx, hy, {c.x, c.y}, angle);
        def.shape = &polygon;
        break;
      }
      case ColliderShape::Kind::Circle: {
        Vec2 c = BodyPoint(shape.center);
        circle.m_p = {c.x, c.y};
        circle.m_radius = shape.radius * std::max(std::fabs(s.x), std::fabs(s.y));
        if (circle.m_radius <= 0) continue;
        def.shape = &circle;
        break;
      }
      case ColliderShape::Kind::Polygon: {
        std::vector<Vec2> pts;
        for (Vec2 p : shape.points) pts.push_back(BodyPoint(p));
        // Box2D polygons need 3 to b2_maxPolygonVertices points and a real area. Either winding
        // passes, as mirroring reverses it and Set builds its own hull.
        if (pts.size() < 3 || pts.size() > b2_maxPolygonVertices || std::fabs(SignedArea2(pts)) < 2 * kMinArea)
          continue;
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i) v[i] = {pts[i].x, pts[i].y};
        polygon.Set(v, static_cast<int32>(pts.size()));
        def.shape = &polygon;
        break;
      }
    }
    fixtures_.push_back(body_->CreateFixture(&def));
  }
  if (rigidbody_) rigidbody_->UpdateMass();
}

void Collider2D::DestroyFixtures() {
  // Needs a live body, which is why Detach calls this before destroying its own one.
  for (b2Fixture* f : fixtures_) body_->DestroyFixture(f);
  fixtures_.clear();
  if (rigidbody_) rigidbody_->UpdateMass();
}

} // namespace platform
