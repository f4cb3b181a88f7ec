/*
 * Ties an object's transform and public fields to a Box2D body that exists while the component is
 * enabled. Before a step, PrepareStep pushes changed fields, then a transform moved from outside,
 * then frozen axes and any pending move. After it, FinishStep undoes the move's velocity, puts
 * frozen axes back and writes the pose to the object. The lastPosition_ group of values records
 * the pose both sides agreed on, which is how each direction recognises a change. Angles are
 * degrees at the interface and radians in the body.
 */
#include "platform/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include <numbers>

#include "platform/physics/ChainVersion.h"
#include "platform/physics/ContactWake.h"
#include "platform/physics/Physics2D.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Time.h"

namespace platform {

const TypeInfo& Rigidbody2D::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Rigidbody2D>("Rigidbody2D", &Component::StaticType())
          .Field<&Rigidbody2D::bodyType>("bodyType")
          .Field<&Rigidbody2D::simulated>("simulated")
          .Field<&Rigidbody2D::gravityScale>("gravityScale")
          .Field<&Rigidbody2D::useAutoMass>("useAutoMass")
          .Field<&Rigidbody2D::mass>("mass")
          .Field<&Rigidbody2D::linearDrag>("linearDrag")
          .Field<&Rigidbody2D::angularDrag>("angularDrag")
          .Field<&Rigidbody2D::constraints>("constraints")
          .State<&Rigidbody2D::velocity>("velocity")
          .Op<&Rigidbody2D::SetIsKinematic>("SetIsKinematic")
          .Op<&Rigidbody2D::SetSimulated>("SetSimulated")
          .Op<&Rigidbody2D::SetGravityScale>("SetGravityScale")
          .Op<&Rigidbody2D::SetFreezeRotation>("SetFreezeRotation")
          .Op<&Rigidbody2D::WakeUp>("WakeUp")
          .Build();
  return info;
}

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;

b2BodyType ToBox2D(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    default: return b2_dynamicBody;
  }
}

// Brings the Euler angle into the half turn either side of zero before converting: 270 becomes
// -90, about -1.571 radians.
float ZRadians(Quat q) {
  float z = q.ToEuler().z;
  if (z > 180) z -= 360;
  return z / kRadToDeg;
}

bool Same(Quat a, Quat b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

/// Contacts of a body that changed type or came back only appear after a full step unless
/// the broad phase is asked now; asking keeps a resting contact from ending for one step.
void FindContactsNow(b2World& world) { const_cast<b2ContactManager&>(world.GetContactManager()).FindNewContacts(); }
} // namespace

Vec2 Rigidbody2D::velocity() const {
  if (!body_) return pendingVelocity_;
  b2Vec2 v = body_->GetLinearVelocity();
  return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 v) {
  pendingVelocity_ = v;
  if (body_) body_->SetLinearVelocity({v.x, v.y});
}

float Rigidbody2D::angularVelocity() const {
  return body_ ? body_->GetAngularVelocity() * kRadToDeg : pendingAngularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  pendingAngularVelocity_ = degreesPerSecond;
  if (body_) body_->SetAngularVelocity(degreesPerSecond / kRadToDeg);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
  if (!body_) return;
  if (mode == ForceMode2D::Impulse) body_->ApplyLinearImpulseToCenter({force.x, force.y}, true);
  else body_->ApplyForceToCenter({force.x, force.y}, true);
}

void Rigidbody2D::MovePosition(Vec2 position) {
  hasMove_ = true;
  moveTarget_ = position;
}

Vec2 Rigidbody2D::position() const {
  if (!body_) return gameObject()->position().xy();
  b2Vec2 p = body_->GetPosition();
  return {p.x, p.y};
}

void Rigidbody2D::SetIsKinematic(bool kinematic) {
  SetBodyType(kinematic ? RigidbodyType2D::Kinematic : RigidbodyType2D::Dynamic);
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
  bodyType = type;
  ApplyFields();
}

void Rigidbody2D::SetSimulated(bool on) {
  simulated = on;
  ApplyFields();
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale = scale;
  ApplyFields();
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D c) {
  constraints = c;
  ApplyFields();
}

bool Rigidbody2D::freezeRotation() const { return Frozen(RigidbodyConstraints2D::FreezeRotation); }

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  // Touches just the rotation bit: FreezeAll (7) with rotation released becomes 3, which still
  // holds both position axes.
  int bits = static_cast<int>(constraints) & ~static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  if (freeze) bits |= static_cast<int>(RigidbodyConstraints2D::FreezeRotation);
  SetConstraints(static_cast<RigidbodyConstraints2D>(bits));
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::WakeUp() {
  if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::Frozen(RigidbodyConstraints2D axis) const {
  return (static_cast<int>(constraints) & static_cast<int>(axis)) != 0;
}

void Rigidbody2D::OnEnable() {
  physics_ = Physics2D::Instance();
  if (!physics_) return;
  // The body must exist before AddBody, because PrepareStep and FinishStep use it without a null
  // check.
  CreateBody();
  physics_->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
  if (!physics_ || !body_) return;
  // Leaves the step list first, so a step loop in progress cannot reach this component once its
  // body is gone.
  physics_->RemoveBody(*this);
  DestroyBody();
}

void Rigidbody2D::CreateBody() {
  GameObject* go = gameObject();
  Vec3 p = go->position();
  Quat q = go->rotation();
  b2BodyDef def;
  def.type = ToBox2D(bodyType);
  def.position = {p.x, p.y};
  def.angle = ZRadians(q);
  def.linearVelocity = {pendingVelocity_.x, pendingVelocity_.y};
  def.angularVelocity = pendingAngularVelocity_ / kRadToDeg;
  def.gravityScale = gravityScale;
  def.linearDamping = linearDrag;
  def.angularDamping = angularDrag;
  def.fixedRotation = Frozen(RigidbodyConstraints2D::FreezeRotation);
  def.enabled = simulated;
  def.userData.pointer = reinterpret_cast<uintptr_t>(this);
  body_ = physics_->world().CreateBody(&def);
  // The body was just built from these values, so ApplyFields finds no difference until a field
  // changes. The order must match the members of Applied.
  applied_ = {bodyType, simulated, gravityScale, useAutoMass, mass, linearDrag, angularDrag, constraints};
  lastPosition_ = {p.x, p.y};
  lastRotation_ = q;
  lastBodyPosition_ = lastPosition_;
  lastAngle_ = def.angle;
  frozenPosition_ = lastPosition_;
  UpdateMass();
}

void Rigidbody2D::DestroyBody() {
  // Colliders let go while the body still exists, since Box2D frees a body's remaining fixtures
  // along with it.
  physics_->DetachColliders(*this);
  ContactWake::WakeTouching(body_);
  physics_->world().DestroyBody(body_);
  body_ = nullptr;
  // A body that comes back (pooled objects) starts at rest.
  pendingVelocity_ = {};
  pendingAngularVelocity_ = 0;
  hasMove_ = false;
}

void Rigidbody2D::UpdateMass() {
  if (!body_ || body_->GetType() != b2_dynamicBody) return;
  // Starts from the mass Box2D derives from the fixtures' densities. A set mass then scales the
  // inertia in proportion: computed mass 4 and inertia 2 with mass 1 give inertia 0.5. A mass of
  // zero or less keeps the computed one.
  body_->ResetMassData();
  if (useAutoMass || mass <= 0) return;
  b2MassData md;
  body_->GetMassData(&md);
  md.I = md.mass > 0 ? md.I * mass / md.mass : md.I;
  md.mass = mass;
  body_->SetMassData(&md);
}

void Rigidbody2D::ApplyFields() {
  if (!body_) return;
  Applied now{bodyType, simulated, gravityScale, useAutoMass, mass, linearDrag, angularDrag, constraints};
  Applied& was = applied_;
  b2World& world = physics_->world();
  bool massChanged = now.useAutoMass != was.useAutoMass || now.mass != was.mass;
  if (now.bodyType != was.bodyType) {
    body_->SetType(ToBox2D(now.bodyType));
    FindContactsNow(world);
    // SetType makes Box2D recompute the mass from the fixtures, so a set mass has to be put back.
    massChanged = true;
  }
  if (now.simulated != was.simulated) {
    // Must come before SetEnabled(false), which destroys the contacts that WakeTouching walks.
    if (!now.simulated) ContactWake::WakeTouching(body_);
    body_->SetEnabled(now.simulated);
    if (now.simulated) FindContactsNow(world);
  }
  if (now.gravityScale != was.gravityScale) {
    body_->SetGravityScale(now.gravityScale);
    // A sleeping body is not integrated and would ignore the new gravity scale.
    body_->SetAwake(true);
  }
  if (now.linearDrag != was.linearDrag) body_->SetLinearDamping(now.linearDrag);
  if (now.angularDrag != was.angularDrag) body_->SetAngularDamping(now.angularDrag);
  if (now.constraints != was.constraints) {
    body_->SetFixedRotation(Frozen(RigidbodyConstraints2D::FreezeRotation));
    b2Vec2 p = body_->GetPosition();
    frozenPosition_ = {p.x, p.y};
    massChanged = true;
  }
  was = now;
  if (massChanged) UpdateMass();
}

// Compares in two stages: an unchanged chain version skips reading the world transform, and
// unchanged values skip the teleport. The second stage lets FinishStep's own writes pass without
// waking anything. When only the position moved, the body's angle is kept, because a trip through
// the rotation would fold 450 degrees to 90.
void Rigidbody2D::SyncTransform() {
  GameObject* go = gameObject();
  std::uint64_t version = ChainVersion(*go);
  if (version == syncedVersion_) return;
  syncedVersion_ = version;
  Vec3 p = go->position();
  Quat q = go->rotation();
  if (p.x == lastPosition_.x && p.y == lastPosition_.y && Same(q, lastRotation_)) return;
  // Moved by code, a tween or a parent: a teleport.
  float angle = Same(q, lastRotation_) ? body_->GetAngle() : ZRadians(q);
  body_->SetTransform({p.x, p.y}, angle);
  body_->SetAwake(true);
  ContactWake::WakeTouching(body_);
  // Both sides now agree, so FinishStep sees no motion from the teleport itself, and frozen axes
  // hold the new place.
  lastPosition_ = {p.x, p.y};
  lastRotation_ = q;
  lastBodyPosition_ = lastPosition_;
  lastAngle_ = angle;
  frozenPosition_ = lastPosition_;
}

void Rigidbody2D::PrepareStep(float dt) {
  ApplyFields();
  SyncTransform();
  if (body_->GetType() == b2_staticBody) return;
  b2Vec2 v = body_->GetLinearVelocity();
  if (Frozen(RigidbodyConstraints2D::FreezePositionX)) v.x = 0;
  if (Frozen(RigidbodyConstraints2D::FreezePositionY)) v.y = 0;
  if (hasMove_) {
    // Saved after the frozen axes were zeroed; FinishStep restores it, so the sweep's speed does
    // not linger.
    velocityBeforeMove_ = {v.x, v.y};
    b2Vec2 p = body_->GetPosition();
    // The speed that covers the gap in one step: from x 1 to 1.5 with dt 0.02 it is 25 units per
    // second. dt must not be zero here.
    v = {(moveTarget_.x - p.x) / dt, (moveTarget_.y - p.y) / dt};
  }
  // Box2D wakes a body given a nonzero velocity, so an unchanged one is not written back.
  if (v != body_->GetLinearVelocity()) body_->SetLinearVelocity(v);
}

void Rigidbody2D::FinishStep() {
  if (!simulated || body_->GetType() == b2_staticBody) return;
  if (hasMove_) {
    hasMove_ = false;
    body_->SetLinearVelocity({velocityBeforeMove_.x, velocityBeforeMove_.y});
  }
  bool freezeX = Frozen(RigidbodyConstraints2D::FreezePositionX);
  bool freezeY = Frozen(RigidbodyConstraints2D::FreezePositionY);
  // The solver can still push a body along a frozen axis. Held at x 2 and pushed to (2.1, 5), it
  // returns to (2, 5) and keeps only its y velocity.
  if (freezeX || freezeY) {
    b2Vec2 p = body_->GetPosition();
    b2Vec2 v = body_->GetLinearVelocity();
    b2Vec2 held{freezeX ? frozenPosition_.x : p.x, freezeY ? frozenPosition_.y : p.y};
    if (held != p) body_->SetTransform(held, body_->GetAngle());
    body_->SetLinearVelocity({freezeX ? 0 : v.x, freezeY ? 0 : v.y});
  }
  b2Vec2 p = body_->GetPosition();
  float a = body_->GetAngle();
  if (p.x == lastBodyPosition_.x && p.y == lastBodyPosition_.y && a == lastAngle_) return;
  GameObject* go = gameObject();
  go->SetPosition({p.x, p.y, go->position().z});
  if (a != lastAngle_) {
    Vec3 e = go->eulerAngles();
    go->SetEulerAngles({e.x, e.y, a * kRadToDeg});
  }
  // Read back rather than copied from p: passing through a parent's transform can round the
  // values, and SyncTransform compares exactly, so the difference would look like a teleport.
  Vec3 written = go->position();
  lastPosition_ = {written.x, written.y};
  lastRotation_ = go->rotation();
  lastBodyPosition_ = {p.x, p.y};
  lastAngle_ = a;
}

} // namespace platform
