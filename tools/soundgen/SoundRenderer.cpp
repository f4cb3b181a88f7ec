/*
 * Renders a sound in floating point and converts it to 16-bit samples at the end. Render mixes the
 * voices, adds echoes, removes the offset, trims both ends, fades the tail and scales to the
 * wanted peak. The order matters: an offset would hide silence from the trim, and the peak is
 * measured after all other changes.
 */
#include "SoundRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "Voice.h"

namespace soundgen {

namespace {

// -60 dB below the peak counts as silence when trimming the ends.
constexpr double kSilence = 0.001;
constexpr double kFadeSeconds = 0.004;

// FNV-1a, written out because std::hash may differ between libraries; the same name must give the
// same noise.
std::uint64_t HashName(std::string_view name) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : name) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

double Peak(const std::vector<double>& samples) {
  double peak = 0.0;
  for (const double s : samples) peak = std::max(peak, std::abs(s));
  return peak;
}

// Square duty cycles and asymmetric envelopes leave an offset; a ~17 Hz high-pass removes it.
void RemoveDc(std::vector<double>& samples) {
  double lastIn = 0.0;
  double lastOut = 0.0;
  for (double& s : samples) {
    // Passes changes and lets a constant decay: an input of 1, 1, 1 gives 1, 0.995, 0.990.
    const double out = s - lastIn + 0.995 * lastOut;
    lastIn = s;
    lastOut = out;
    s = out;
  }
}

void TrimSilence(std::vector<double>& samples) {
  const double threshold = Peak(samples) * kSilence;
  const auto loud = [threshold](double s) { return std::abs(s) > threshold; };
  // base() points one past the last loud sample. In an all-zero clip nothing is loud and
  // everything is erased.
  const auto last = std::find_if(samples.rbegin(), samples.rend(), loud).base();
  samples.erase(last, samples.end());
  samples.erase(samples.begin(), std::find_if(samples.begin(), samples.end(), loud));
}

} // namespace

std::vector<std::int16_t> SoundRenderer::Render(const SoundDef& def) const {
  std::vector<double> samples = Mix(def);
  AddEcho(samples, def);
  RemoveDc(samples);
  TrimSilence(samples);
  FadeOut(samples);
  const double peak = Peak(samples);
  // With a peak of 0.8 the loudest sample becomes 26214. A silent clip gets 0 instead of a
  // division by zero.
  const double scale = peak > 0.0 ? def.peak * 32767.0 / peak : 0.0;
  std::vector<std::int16_t> pcm;
  pcm.reserve(samples.size());
  for (const double s : samples) pcm.push_back(static_cast<std::int16_t>(std::lround(s * scale)));
  return pcm;
}

std::vector<double> SoundRenderer::Mix(const SoundDef& def) const {
  const std::uint64_t seed = def.seed != 0 ? def.seed : HashName(def.name);
  std::vector<double> mix;
  for (std::size_t i = 0; i < def.voices.size(); ++i) {
    // Each voice gets its own seed, so two noise voices don't play the same noise.
    Voice voice(def.voices[i], sampleRate_, seed + i * 0x632BE59BD9B4E019ull);
    voice.MixInto(mix);
  }
  return mix;
}

void SoundRenderer::AddEcho(std::vector<double>& samples, const SoundDef& def) const {
  if (def.echoDelay <= 0.0 || def.echoFeedback <= 0.0) return;
  const auto delay = static_cast<std::size_t>(std::lround(def.echoDelay * sampleRate_));
  // Enough repeats for the tail to fall below the silence threshold.
  const double repeats = std::ceil(std::log(kSilence) / std::log(std::min(def.echoFeedback, 0.95)));
  samples.resize(samples.size() + delay * static_cast<std::size_t>(repeats), 0.0);
  // Going forward in place reads samples that already hold echoes, so each echo feeds the next. At
  // feedback 0.5 the tail has 10 repeats, the last near 0.00098.
  for (std::size_t i = delay; i < samples.size(); ++i) samples[i] += def.echoFeedback * samples[i - delay];
}

void SoundRenderer::FadeOut(std::vector<double>& samples) const {
  const auto fade = std::min(samples.size(), static_cast<std::size_t>(kFadeSeconds * sampleRate_));
  // Counts back from the end, so the very last sample becomes 0 and the clip ends without a click.
  for (std::size_t i = 0; i < fade; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / fade;
}

} // namespace soundgen
