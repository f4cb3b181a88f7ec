#pragma once

namespace soundgen {

/// State-variable filter (trapezoidal form): stays stable while the cutoff moves every sample.
class Filter {
public:
  enum class Mode { Lowpass, Highpass, Bandpass };

  explicit Filter(Mode mode) : mode_(mode) {}

  /// Filters one sample; `cutoff` is a fraction of the sample rate.
  double Process(double input, double cutoff, double q);

private:
  Mode mode_;
  double state1_ = 0.0;
  double state2_ = 0.0;
};

} // namespace soundgen
