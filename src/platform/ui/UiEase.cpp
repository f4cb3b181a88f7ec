/*
 * Evaluates easing curves looked up by name. A name is split into a prefix (In, Out or InOut) and
 * a curve family; each family has one formula, and the other forms are mirrored from it. The
 * `known` flag comes back through the helpers, so one pass both computes the value and checks the
 * name.
 */
#include "platform/ui/UiEase.h"

#include <cmath>
#include <numbers>
#include <set>
#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;

// Four parabolic arcs that meet at 1: at t = 1 / 2.75 the first gives 7.5625 / 7.5625 = 1, and the
// second gives 0.25 + 0.75.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

/// The "In" form of a curve family; Out and InOut are derived from it.
float In(std::string_view family, float t, bool& known) {
  known = true;
  if (family == "Quad") return t * t;
  if (family == "Cubic") return t * t * t;
  if (family == "Quart") return t * t * t * t;
  if (family == "Quint") return t * t * t * t * t;
  if (family == "Sine") return 1 - std::cos(t * kPi / 2);
  // The formula alone gives 2^-10 at t = 0, so the start is pinned to 0.
  if (family == "Expo") return t == 0 ? 0 : std::exp2(10 * t - 10);
  if (family == "Circ") return 1 - std::sqrt(1 - t * t);
  if (family == "Back") return (kBack + 1) * t * t * t - kBack * t * t;
  if (family == "Bounce") return 1 - OutBounce(1 - t);
  if (family == "Elastic")
    return t == 0 || t == 1 ? t : -std::exp2(10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
  known = false;
  return t;
}

float Shape(std::string_view name, float t, bool& known) {
  if (name == "Linear") { known = true; return t; }
  // Must be tested before "In", which "InOutQuad" also starts with; the family would then be read
  // as "OutQuad".
  if (name.starts_with("InOut")) {
    std::string_view f = name.substr(5);
    // InOutQuad at 0.25 gives In(0.5) / 2 = 0.125, and at 0.75 the mirrored 1 - 0.125 = 0.875.
    return t < 0.5f ? In(f, 2 * t, known) / 2 : 1 - In(f, 2 - 2 * t, known) / 2;
  }
  if (name.starts_with("Out")) return 1 - In(name.substr(3), 1 - t, known);
  if (name.starts_with("In")) return In(name.substr(2), t, known);
  known = false;
  return t;
}

} // namespace

bool UiEase::Known(std::string_view name) {
  bool known = false;
  Shape(name, 0.5f, known);
  return known;
}

float UiEase::Evaluate(std::string_view name, float t) {
  t = t < 0 ? 0 : t > 1 ? 1 : t;
  bool known = false;
  float v = Shape(name, t, known);
  if (known) return v;
  static std::set<std::string, std::less<>> reported;
  if (reported.insert(std::string(name)).second) Log::Error("unknown ease \"" + std::string(name) + "\", using OutQuad");
  return Shape("OutQuad", t, known);
}

} // namespace platform
