/*
 * Turns a tween's progress into an eased value. Sine, power, expo and circ curves define only
 * their in form; the out form mirrors it and InOut joins the two halves. Bounce starts from its
 * out form instead, while Back and Elastic are written out in full.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

float OutBounce(float t) {
  // Four parabolas of equal steepness, shifted and lifted so that neighbours meet at 1. At t = 1/d
  // the first gives 7.5625 / 7.5625 = 1 and the second 0.25 + 0.75 = 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float InElastic(float t) {
  // The formula leaves about -0.0005 at t = 0, so the ends are returned as exact values.
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
}

float OutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
}

float InOutElastic(float t) {
  if (t <= 0 || t >= 1) return t <= 0 ? 0.0f : 1.0f;
  float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
  return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : std::pow(2.0f, -20 * t + 10) * s / 2 + 1;
}

/// In-out from an in curve: the in curve on the first half, its mirror on the second.
template <class F>
float InOut(F in, float t) {
  // With in(x) = x * x, t = 0.75 gives 1 - 0.25 / 2 = 0.875. The halves meet at 0.5 because in(1)
  // is 1.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
} // namespace

float Easing::Evaluate(Ease ease, float t) {
  auto sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  auto expo = [](float x) { return x <= 0 ? 0.0f : std::pow(2.0f, 10 * x - 10); };
  // Needs x within -1..1; beyond that the root is of a negative number and gives NaN.
  auto circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  auto bounce = [](float x) { return 1 - OutBounce(1 - x); };
  auto power = [](int n) { return [n](float x) { return Power(x, n); }; };
  // For example, out(power(2)) at t = 0.25 is 1 - 0.75 * 0.75 = 0.4375.
  auto out = [t](auto in) { return 1 - in(1 - t); };
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return sine(t);
    case Ease::OutSine: return out(sine);
    case Ease::InOutSine: return InOut(sine, t);
    case Ease::InQuad: return Power(t, 2);
    case Ease::OutQuad: return out(power(2));
    case Ease::InOutQuad: return InOut(power(2), t);
    case Ease::InCubic: return Power(t, 3);
    case Ease::OutCubic: return out(power(3));
    case Ease::InOutCubic: return InOut(power(3), t);
    case Ease::InQuart: return Power(t, 4);
    case Ease::OutQuart: return out(power(4));
    case Ease::InOutQuart: return InOut(power(4), t);
    case Ease::InQuint: return Power(t, 5);
    case Ease::OutQuint: return out(power(5));
    case Ease::InOutQuint: return InOut(power(5), t);
    case Ease::InExpo: return t >= 1 ? 1.0f : expo(t);
    case Ease::OutExpo: return t <= 0 ? 0.0f : out(expo);
    case Ease::InOutExpo: return t <= 0 || t >= 1 ? (t <= 0 ? 0.0f : 1.0f) : InOut(expo, t);
    case Ease::InCirc: return circ(t);
    case Ease::OutCirc: return out(circ);
    case Ease::InOutCirc: return InOut(circ, t);
    // Dips below 0 before it rises: at t = 0.5 it is about 0.338 - 0.425 = -0.088.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      float u = 2 * t;
      if (t < 0.5f) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic: return InElastic(t);
    case Ease::OutElastic: return OutElastic(t);
    case Ease::InOutElastic: return InOutElastic(t);
    case Ease::InBounce: return bounce(t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return InOut(bounce, t);
  }
  // Reached only by a value outside the enum, which then acts as Linear.
  return t;
}

} // namespace platform
