/*
 * Converts between Euler degrees and quaternions and applies them to vectors. FromEuler multiplies
 * three AngleAxis turns, and ToEuler takes such a product apart again, assuming unit length.
 */
#include "platform/math/Quat.h"

#include <numbers>

namespace platform {
namespace {
constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

float Wrap360(float deg) {
  float r = std::fmod(deg, 360.0f);
  // fmod keeps the sign, so -90 arrives here as -90 and becomes 270.
  if (r < 0) r += 360.0f;
  // Rounding noise such as -0.0001 has just become 359.9999; it reads as 0 instead.
  if (r >= 359.9995f) r = 0;
  return r;
}
} // namespace

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  float len = axis.Length();
  if (len == 0) return {};
  float h = degrees * kDeg * 0.5f;
  // Dividing by the length lets callers pass an axis of any non-zero length.
  float s = std::sin(h) / len;
  return {axis.x * s, axis.y * s, axis.z * s, std::cos(h)};
}

Quat Quat::FromEuler(Vec3 d) {
  return AngleAxis(d.y, {0, 1, 0}) * AngleAxis(d.x, {1, 0, 0}) * AngleAxis(d.z, {0, 0, 1});
}

Vec3 Quat::ToEuler() const {
  float sinX = 2 * (w * x - y * z);
  // Rounding can push the sine slightly past 1, where asin would give NaN.
  sinX = std::fmax(-1.0f, std::fmin(1.0f, sinX));
  float ex = std::asin(sinX);
  float ey, ez;
  // Near 90 degrees up or down, y and z turn about the same line, so z is set to 0 and y carries
  // the whole turn.
  if (std::fabs(sinX) > 0.99999f) {
    ey = std::atan2(-2 * (x * z - w * y), 1 - 2 * (y * y + z * z));
    ez = 0;
  } else {
    ey = std::atan2(2 * (x * z + w * y), 1 - 2 * (x * x + y * y));
    ez = std::atan2(2 * (x * y + w * z), 1 - 2 * (x * x + z * z));
  }
  return {Wrap360(ex / kDeg), Wrap360(ey / kDeg), Wrap360(ez / kDeg)};
}

Quat Quat::operator*(const Quat& o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::Rotate(Vec3 v) const {
  Vec3 u{x, y, z};
  auto cross = [](Vec3 a, Vec3 b) { return Vec3{a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x}; };
  Vec3 t = cross(u, v) * 2.0f;
  return v + t * w + cross(u, t);
}

} // namespace platform
