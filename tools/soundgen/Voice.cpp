/*
 * Synthesises one voice and adds it to a shared mix buffer. MixInto plays the repeats, each with
 * its own start, gain and pitch. For each sample RenderOnce takes the pitch from Frequency, the
 * wave from Oscillate, runs the enabled filters in series and applies the envelope from Level.
 * Phase and noise values restart with each repeat, while the random generator runs on, so repeated
 * noise differs.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>

#include "Filter.h"

namespace soundgen {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

double Squared(double x) { return x * x; }

double Semitones(double steps) { return std::exp2(steps / 12.0); }

// Rounds the corners of a naive step so square and saw alias less at 22 kHz.
double PolyBlep(double t, double dt) {
  // `t` is the phase and `dt` its step per sample. At the wrap of a saw, t = 0 returns -1 and
  // moves the sample from -1 to 0, halfway down the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

} // namespace

Voice::Voice(const VoiceDef& def, double sampleRate, std::uint64_t seed)
    : def_(def), sampleRate_(sampleRate), random_(seed) {}

void Voice::MixInto(std::vector<double>& mix) {
  double gain = def_.volume;
  for (int i = 0; i < def_.repeatCount; ++i) {
    const double offset = def_.jitter > 0.0 ? def_.jitter * random_.Bipolar() : 0.0;
    // With a step of 2 the fourth repeat sounds 6 semitones up, a factor of 1.414.
    RenderOnce(mix, def_.start + i * def_.repeatInterval, gain, Semitones(i * def_.repeatStep + offset));
    gain *= def_.repeatDecay;
  }
}

void Voice::RenderOnce(std::vector<double>& mix, double start, double gain, double pitch) {
  const auto first = static_cast<std::size_t>(std::lround(start * sampleRate_));
  const auto count = static_cast<std::size_t>(std::lround(def_.duration * sampleRate_));
  // Only grows the buffer, so earlier voices and repeats stay and overlaps add up.
  if (mix.size() < first + count) mix.resize(first + count, 0.0);
  // New filters for each repeat keep the ringing of the last one out.
  Filter lowpass(Filter::Mode::Lowpass);
  Filter highpass(Filter::Mode::Highpass);
  Filter bandpass(Filter::Mode::Bandpass);
  phase_ = 0.0;
  noiseFrom_ = random_.Bipolar();
  noiseTo_ = random_.Bipolar();
  for (std::size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate_;
    const double progress = t / def_.duration;
    double x = Oscillate(Frequency(t) * pitch / sampleRate_);
    if (def_.lowpassStart > 0.0) {
      // Sweeps by equal ratios: from 4000 to 1000 Hz the midpoint is 2000.
      const double cutoff = def_.lowpassStart * std::pow(def_.lowpassEnd / def_.lowpassStart, progress);
      x = lowpass.Process(x, cutoff / sampleRate_, def_.lowpassQ);
    }
    if (def_.highpass > 0.0) x = highpass.Process(x, def_.highpass / sampleRate_, 0.707);
    if (def_.bandpass > 0.0) x = bandpass.Process(x, def_.bandpass / sampleRate_, def_.bandpassQ);
    const double tremolo = 1.0 - def_.tremoloDepth * (0.5 + 0.5 * std::sin(kTwoPi * def_.tremoloRate * t));
    mix[first + i] += x * Level(t) * tremolo * gain;
  }
}

double Voice::Frequency(double t) const {
  // A power of 2 starts slowly, with a quarter of the way done at half time. From 400 to 800 Hz
  // that is 500 linear or about 476 exponential.
  const double progress = std::pow(std::clamp(t / def_.duration, 0.0, 1.0), def_.slidePower);
  double f =
      def_.slide == Slide::Linear
          ? def_.freqStart + (def_.freqEnd - def_.freqStart) * progress
          : def_.freqStart * std::pow(def_.freqEnd / def_.freqStart, progress);
  if (def_.arpStep > 0.0 && !def_.arpNotes.empty()) {
    // The last note holds once the list runs out.
    const auto step = std::min(static_cast<std::size_t>(t / def_.arpStep), def_.arpNotes.size() - 1);
    f *= Semitones(def_.arpNotes[step]);
  }
  if (def_.vibratoDepth > 0.0) f *= Semitones(def_.vibratoDepth * std::sin(kTwoPi * def_.vibratoRate * t));
  return f;
}

double Voice::Level(double t) const {
  const double releaseStart = std::max(0.0, def_.duration - def_.release);
  if (t < releaseStart) return LevelBeforeRelease(t);
  // Falls from the level reached at the release start; halfway through, a quarter is left. With a
  // release of 0, `t` stays below the start and this division isn't reached.
  return LevelBeforeRelease(releaseStart) * Squared(1.0 - (t - releaseStart) / def_.release);
}

double Voice::LevelBeforeRelease(double t) const {
  // A zero attack or decay skips its branch and with it the division.
  if (t < def_.attack) return t / def_.attack;
  t -= def_.attack;
  if (t < def_.decay) return def_.sustain + (1.0 - def_.sustain) * Squared(1.0 - t / def_.decay);
  return def_.sustain;
}

double Voice::Oscillate(double increment) {
  // A step of at most 1 means one subtraction is enough to bring the phase back below 1.
  const double dt = std::clamp(increment, 0.0, 1.0);
  const double p = phase_;
  phase_ += dt;
  const bool wrapped = phase_ >= 1.0;
  if (wrapped) phase_ -= 1.0;
  switch (def_.wave) {
    case Wave::Sine: return std::sin(kTwoPi * p);
    case Wave::Triangle: return 1.0 - 4.0 * std::abs(p - 0.5);
    case Wave::Saw: return 2.0 * p - 1.0 - PolyBlep(p, dt);
    case Wave::Square: {
      // Shifts the phase so the falling edge lies at 0, where PolyBlep expects a jump: with duty
      // 0.25, p = 0.25 gives 0.
      const double edge = std::fmod(p + 1.0 - def_.duty, 1.0);
      const double square = (p < def_.duty ? 1.0 : -1.0) + PolyBlep(p, dt) - PolyBlep(edge, dt);
      // Subtracts the wave's mean, which is -0.5 at duty 0.25.
      return square - (2.0 * def_.duty - 1.0);
    }
    case Wave::Noise: break;
  }
  // Noise draws a new target once per cycle and glides towards it, so the frequency sets how fast
  // it changes.
  if (wrapped) {
    noiseFrom_ = noiseTo_;
    noiseTo_ = random_.Bipolar();
  }
  return noiseFrom_ + (noiseTo_ - noiseFrom_) * phase_;
}

} // namespace soundgen
