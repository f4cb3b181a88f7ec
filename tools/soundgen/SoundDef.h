#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "VoiceDef.h"

namespace soundgen {

/// One output clip: layered voices mixed, echoed and normalised.
struct SoundDef {
  /// File name without extension.
  std::string name;
  /// Voices mixed together.
  std::vector<VoiceDef> voices;
  /// Output peak level after normalisation (0..1).
  double peak = 0.8;
  /// Echo delay in seconds; 0 turns the echo off.
  double echoDelay = 0.0;
  /// Level of each echo relative to the previous one.
  double echoFeedback = 0.0;
  /// Seed of the noise and jitter; 0 derives it from the name.
  std::uint64_t seed = 0;
};

} // namespace soundgen
