#pragma once
#include <cstdint>
#include <vector>

#include "Random.h"
#include "VoiceDef.h"

namespace soundgen {

/// Renders one voice definition, repeats included, into a mix buffer.
class Voice {
public:
  Voice(const VoiceDef& def, double sampleRate, std::uint64_t seed);

  /// Adds the voice into `mix`, growing it when the voice runs past its end.
  void MixInto(std::vector<double>& mix);

private:
  void RenderOnce(std::vector<double>& mix, double start, double gain, double pitch);
  double Frequency(double t) const;
  double Level(double t) const;
  double LevelBeforeRelease(double t) const;
  double Oscillate(double increment);

  VoiceDef def_;
  double sampleRate_;
  Random random_;
  double phase_ = 0.0;
  double noiseFrom_ = 0.0;
  double noiseTo_ = 0.0;
};

} // namespace soundgen
