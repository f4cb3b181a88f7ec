/*
 * Runs one sample through a two-integrator filter and returns the low, band or high output. The
 * two states carry over between calls, so each signal needs its own Filter.
 */
#include "Filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace soundgen {

double Filter::Process(double input, double cutoff, double q) {
  // Above ~0.49 the tangent explodes; clamping keeps a fully open filter harmless.
  const double g = std::tan(std::numbers::pi * std::clamp(cutoff, 1e-5, 0.49));
  // The floor on q keeps the damping finite, at most 10.
  const double k = 1.0 / std::max(q, 0.1);
  // Solves the feedback loop directly, without a one-sample delay.
  const double a1 = 1.0 / (1.0 + g * (g + k));
  const double a2 = g * a1;
  const double a3 = g * a2;
  const double v3 = input - state2_;
  const double band = a1 * state1_ + a2 * v3;
  const double low = state2_ + a2 * state1_ + a3 * v3;
  state1_ = 2.0 * band - state1_;
  state2_ = 2.0 * low - state2_;
  if (mode_ == Mode::Lowpass) return low;
  if (mode_ == Mode::Bandpass) return band;
  return input - k * band - low;
}

} // namespace soundgen
