#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/reflect/ValueType.h"

namespace platform {
class ConfigCheck;
}

/// Drifts its object after a target (the player unless set) while the game runs. Its body is a
/// rounded box of `size` that slides along `blockLayer` colliders and stops where both ways are
/// shut, so a basin the player is below, or a slot narrower than the body, catches it.
class ChaseMovement : public platform::Component {
  TF_COMPONENT(ChaseMovement)
public:
  platform::Ref<platform::GameObject> targetTsf; ///< what it drifts after; null: the player unit
  platform::Vec2 targetOffset{0, 0.5f};          ///< aim point from the target's origin
  float speed = 2.5f;                            ///< top speed, units per second
  float acceleration = 6;                        ///< units per second², so it turns in a curve
  platform::Vec2 size{1.6f, 0.6f};               ///< the rounded box that ground stops
  platform::LayerMask blockLayer;                ///< layers that stop it (solid colliders only)
  bool canMove = true;                           ///< drifts while true

  void FixedUpdate() override;

  void SetCanMove(bool value) { canMove = value; }
  void CheckConfig(platform::ConfigCheck& check) const;
  /// The velocity it drifts at now.
  platform::Vec2 Velocity() const { return velocity_; }

private:
  /// Where it is heading, or null when nothing is to be followed.
  platform::GameObject* Target() const;
  bool Blocked(platform::Vec2 at) const;
  /// `wanted` turned along the surface it would run into, at full speed; zero in a corner.
  platform::Vec2 AlongSurface(platform::Vec2 from, platform::Vec2 wanted) const;
  /// Moves `at` by a step along one axis if that is free (slipping past a corner); false if not.
  bool TryStep(platform::Vec2& at, platform::Vec2 step) const;
  /// Moves by `step` where it is free, axis by axis; drops the blocked axes' speed.
  void Slide(platform::Vec2 from, platform::Vec2 step);

  platform::Vec2 velocity_;
};
