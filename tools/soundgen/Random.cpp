/*
 * Steps a 64-bit counter and scrambles a copy of it into each number.
 */
#include "Random.h"

namespace soundgen {

std::uint64_t Random::Next() {
  state_ += 0x9E3779B97F4A7C15ull;
  std::uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// 53 bits fit a double exactly, so the result can't round up to 1.
double Random::Unit() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

} // namespace soundgen
