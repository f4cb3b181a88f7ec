#pragma once
#include <cstdint>

#include "platform/math/Quat.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/reflect/EnumNames.h"

class b2Body;

namespace platform {

class Physics2D;

enum class RigidbodyType2D { Dynamic = 0, Kinematic = 1, Static = 2 };

/// Flags; assigning a value replaces every earlier constraint.
enum class RigidbodyConstraints2D {
  None = 0,
  FreezePositionX = 1,
  FreezePositionY = 2,
  FreezePosition = 3,
  FreezeRotation = 4,
  FreezeAll = 7
};

enum class ForceMode2D { Force = 0, Impulse = 1 };

template <>
struct EnumNames<RigidbodyType2D> {
  static constexpr EnumEntry entries[] = {{"Dynamic", 0}, {"Kinematic", 1}, {"Static", 2}};
};
template <>
struct EnumNames<RigidbodyConstraints2D> {
  static constexpr EnumEntry entries[] = {
      {"None", 0},           {"FreezePositionX", 1}, {"FreezePositionY", 2},
      {"FreezePosition", 3}, {"FreezeRotation", 4},  {"FreezeAll", 7}};
};
template <>
struct EnumNames<ForceMode2D> {
  static constexpr EnumEntry entries[] = {{"Force", 0}, {"Impulse", 1}};
};

/// A physics body for its object and the colliders on it and below it.
/// Fields may be written directly; the body picks them up before the next physics step.
class Rigidbody2D : public Component {
  TF_COMPONENT(Rigidbody2D)
public:
  RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;               ///< how the body moves
  bool simulated = true;                                             ///< false: no contacts, no queries, no motion
  float gravityScale = 1;                                            ///< multiplies the world's gravity
  bool useAutoMass = false;                                          ///< mass from the colliders' areas (density 1)
  float mass = 1;                                                    ///< used unless useAutoMass
  float linearDrag = 0;                                              ///< linear damping
  float angularDrag = 0.05f;                                         ///< angular damping
  RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None; ///< frozen axes

  Vec2 velocity() const;
  void SetVelocity(Vec2 v);
  float angularVelocity() const;
  /// Degrees per second.
  void SetAngularVelocity(float degreesPerSecond);
  void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  /// Moves to `position` during the next physics step, sweeping through contacts.
  void MovePosition(Vec2 position);
  Vec2 position() const;

  bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
  /// True: kinematic; false: dynamic.
  void SetIsKinematic(bool kinematic);
  void SetBodyType(RigidbodyType2D type);
  void SetSimulated(bool on);
  void SetGravityScale(float scale);
  void SetConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const;
  void SetFreezeRotation(bool freeze);
  bool IsAwake() const;
  void WakeUp();

  void OnEnable() override;
  void OnDisable() override;

  // --- used by Physics2D and the colliders ---------------------------------
  b2Body* body() const { return body_; }
  /// Copies changed fields and a moved transform into the body; readies MovePosition.
  void PrepareStep(float dt);
  /// Writes the body's motion back to the transform; undoes per-step helpers.
  void FinishStep();
  /// The colliders' shapes changed: recompute mass.
  void UpdateMass();

private:
  struct Applied {
    RigidbodyType2D bodyType;
    bool simulated;
    float gravityScale;
    bool useAutoMass;
    float mass;
    float linearDrag;
    float angularDrag;
    RigidbodyConstraints2D constraints;
  };
  void CreateBody();
  void DestroyBody();
  void ApplyFields();
  void SyncTransform();
  bool Frozen(RigidbodyConstraints2D axis) const;

  Physics2D* physics_ = nullptr;
  b2Body* body_ = nullptr;
  Applied applied_{};
  Vec2 pendingVelocity_; ///< kept while there is no body
  float pendingAngularVelocity_ = 0;
  Vec2 lastPosition_;               ///< object's world position after the last sync
  Vec2 lastBodyPosition_;           ///< body position after the last sync
  float lastAngle_ = 0;             ///< body angle after the last sync, radians
  Quat lastRotation_;               ///< object's world rotation after the last sync
  std::uint64_t syncedVersion_ = 0; ///< chain version when the transform was last compared
  Vec2 frozenPosition_;             ///< where frozen axes are held
  bool hasMove_ = false;
  Vec2 moveTarget_;
  Vec2 velocityBeforeMove_;
};

} // namespace platform
