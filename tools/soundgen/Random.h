#pragma once
#include <cstdint>

namespace soundgen {

/// Small seeded generator (splitmix64): the same seed gives the same numbers on every platform.
class Random {
public:
  explicit Random(std::uint64_t seed) : state_(seed) {}

  /// Uniform in [0, 1).
  double Unit();
  /// Uniform in [-1, 1).
  double Bipolar() { return Unit() * 2.0 - 1.0; }

private:
  std::uint64_t Next();

  std::uint64_t state_;
};

} // namespace soundgen
