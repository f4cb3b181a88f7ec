#pragma once
#include <cstdint>
#include <vector>

#include "SoundDef.h"

namespace soundgen {

/// Turns a sound definition into 16-bit samples: mix, echo, DC removal, trim, normalise.
class SoundRenderer {
public:
  explicit SoundRenderer(double sampleRate) : sampleRate_(sampleRate) {}

  std::vector<std::int16_t> Render(const SoundDef& def) const;

private:
  std::vector<double> Mix(const SoundDef& def) const;
  void AddEcho(std::vector<double>& samples, const SoundDef& def) const;
  void FadeOut(std::vector<double>& samples) const;

  double sampleRate_;
};

} // namespace soundgen
