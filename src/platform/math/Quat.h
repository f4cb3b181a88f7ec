#pragma once
#include "platform/math/Vec3.h"

namespace platform {

/// A unit quaternion: world rotations composed through the hierarchy.
struct Quat {
  float x = 0; ///< vector part x
  float y = 0; ///< vector part y
  float z = 0; ///< vector part z
  float w = 1; ///< scalar part

  /// Rotation from Euler degrees, applied z, then x, then y.
  static Quat FromEuler(Vec3 degrees);
  /// Euler degrees in [0, 360) that give this rotation.
  Vec3 ToEuler() const;
  static Quat AngleAxis(float degrees, Vec3 axis);
  Quat operator*(const Quat& o) const;
  Vec3 Rotate(Vec3 v) const;
  Quat Inverse() const { return {-x, -y, -z, w}; }
  /// The same four numbers (not the same rotation as the negated quaternion).
  constexpr bool operator==(const Quat&) const = default;
};

} // namespace platform
