/*
 * Parses a line-based text format into sound definitions. Each line is split into words and
 * dispatched on the first: `sound` and `voice` open a new entry, and other keys fill in the last
 * sound or its last voice. The keys and their number counts sit in two tables, so most new keys
 * need just a table row. A sound is checked as a whole when the next one starts or the input ends.
 * Every failure goes through Fail, which stores the message and makes Parse stop.
 */
#include "SoundParser.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <iterator>

namespace soundgen {

namespace {

using Values = std::vector<double>;

// One row of a key table. Numbers checks the count against `min` and `max` before `apply` runs, so
// `apply` may index the first `min` values freely. The lambdas capture nothing, which lets them be
// plain function pointers in a constexpr table.
template <class Def>
struct KeyRule {
  std::string_view key;
  std::size_t min;
  std::size_t max;
  void (*apply)(Def&, const Values&);
};

// Searched before the voice keys, so a name in both tables would go to the sound even below a
// `voice` line. A negative seed becomes 0, which means a seed derived from the name.
constexpr KeyRule<SoundDef> kSoundKeys[] = {
    {"peak", 1, 1, [](SoundDef& s, const Values& n) { s.peak = std::clamp(n[0], 0.0, 1.0); }},
    {"echo", 2, 2,
     [](SoundDef& s, const Values& n) {
       s.echoDelay = n[0];
       s.echoFeedback = n[1];
     }},
    {"seed", 1, 1, [](SoundDef& s, const Values& n) { s.seed = static_cast<std::uint64_t>(std::max(0.0, n[0])); }},
};

// A key given twice for one voice overwrites the earlier values.
constexpr KeyRule<VoiceDef> kVoiceKeys[] = {
    {"at", 1, 1, [](VoiceDef& v, const Values& n) { v.start = n[0]; }},
    {"dur", 1, 1, [](VoiceDef& v, const Values& n) { v.duration = n[0]; }},
    {"vol", 1, 1, [](VoiceDef& v, const Values& n) { v.volume = n[0]; }},
    {"freq", 1, 2,
     [](VoiceDef& v, const Values& n) {
       v.freqStart = n[0];
       // With one number this is the start again, so `freq 440` holds a steady pitch and `freq 440
       // 220` glides.
       v.freqEnd = n.back();
     }},
    {"duty", 1, 1, [](VoiceDef& v, const Values& n) { v.duty = std::clamp(n[0], 0.01, 0.99); }},
    {"adsr", 4, 4,
     [](VoiceDef& v, const Values& n) {
       v.attack = n[0];
       v.decay = n[1];
       v.sustain = n[2];
       v.release = n[3];
     }},
    {"vibrato", 2, 2,
     [](VoiceDef& v, const Values& n) {
       v.vibratoRate = n[0];
       v.vibratoDepth = n[1];
     }},
    {"tremolo", 2, 2,
     [](VoiceDef& v, const Values& n) {
       v.tremoloRate = n[0];
       v.tremoloDepth = std::clamp(n[1], 0.0, 1.0);
     }},
    {"arp", 2, 64,
     [](VoiceDef& v, const Values& n) {
       // The first number is the step length, the rest are notes: `arp 0.05 0 4 7` plays three
       // notes of 0.05 s. The minimum of 2 ensures at least one note.
       v.arpStep = n[0];
       v.arpNotes.assign(n.begin() + 1, n.end());
     }},
    {"lowpass", 1, 3,
     [](VoiceDef& v, const Values& n) {
       v.lowpassStart = n[0];
       // A single number keeps the cutoff constant; the filter's q can be given only after both
       // cutoffs.
       v.lowpassEnd = n.size() > 1 ? n[1] : n[0];
       v.lowpassQ = n.size() > 2 ? n[2] : 0.707;
     }},
    {"highpass", 1, 1, [](VoiceDef& v, const Values& n) { v.highpass = n[0]; }},
    {"bandpass", 1, 2,
     [](VoiceDef& v, const Values& n) {
       v.bandpass = n[0];
       v.bandpassQ = n.size() > 1 ? n[1] : 2.0;
     }},
    {"repeat", 2, 4,
     [](VoiceDef& v, const Values& n) {
       // Cuts off the fraction, so 2.7 repeats twice and 0.5 becomes 0, which FinishSound rejects.
       v.repeatCount = static_cast<int>(n[0]);
       v.repeatInterval = n[1];
       v.repeatDecay = n.size() > 2 ? n[2] : 1.0;
       v.repeatStep = n.size() > 3 ? n[3] : 0.0;
     }},
    {"jitter", 1, 1, [](VoiceDef& v, const Values& n) { v.jitter = n[0]; }},
};

// Drops everything from `#` on and splits at whitespace, which includes the carriage return of a
// CRLF file. The words are views into the line's text and are valid only while it is unchanged.
std::vector<std::string_view> SplitWords(std::string_view line) {
  line = line.substr(0, line.find('#'));
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < line.size()) {
    // isspace is undefined for negative values, which a plain char may hold; hence the cast.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
    words.push_back(line.substr(i, end - i));
    i = end;
  }
  return words;
}

// The name becomes a file name, so path separators and dots are refused.
bool ValidName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-';
  });
}

// Leaves `wave` alone when no name matches.
bool ParseWave(std::string_view word, Wave& wave) {
  static constexpr std::pair<std::string_view, Wave> kWaves[] = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
      {"saw", Wave::Saw},   {"noise", Wave::Noise},
  };
  for (const auto& [name, value] : kWaves) {
    if (word != name) continue;
    wave = value;
    return true;
  }
  return false;
}

} // namespace

// Sounds and the line count add up across calls, so use a new parser for each input. Blank and
// comment lines are counted but skipped.
bool SoundParser::Parse(std::istream& in) {
  std::string text;
  while (std::getline(in, text)) {
    ++line_;
    const Words words = SplitWords(text);
    if (!words.empty() && !ParseLine(words)) return false;
  }
  return FinishSound();
}

bool SoundParser::ParseLine(const Words& words) {
  if (words[0] == "sound") return StartSound(words);
  // From here on a sound exists, which the helpers below rely on when they call sounds_.back().
  if (sounds_.empty()) return Fail({"expected 'sound <Name>' first"});
  if (words[0] == "voice") return StartVoice(words);
  bool handled = false;
  if (!SoundKey(words, handled)) return false;
  if (handled) return true;
  if (sounds_.back().voices.empty()) return Fail({"'", words[0], "' needs a voice"});
  return VoiceKey(words);
}

// The previous sound is checked first, because only now are all its voices known. Its errors
// therefore carry the line number of the following `sound` line, or of the last line read.
bool SoundParser::StartSound(const Words& words) {
  if (!FinishSound()) return false;
  if (words.size() != 2 || !ValidName(words[1])) return Fail({"expected 'sound <Name>'"});
  const bool taken = std::any_of(sounds_.begin(), sounds_.end(), [&](const SoundDef& s) { return s.name == words[1]; });
  if (taken) return Fail({"sound '", words[1], "' defined twice"});
  // Copies the name, since the view ends with the current line.
  sounds_.emplace_back().name = words[1];
  return true;
}

bool SoundParser::StartVoice(const Words& words) {
  VoiceDef voice;
  if (words.size() != 2 || !ParseWave(words[1], voice.wave))
    return Fail({"expected 'voice sine|square|triangle|saw|noise'"});
  sounds_.back().voices.push_back(voice);
  return true;
}

// Returns false only for bad numbers. An unknown key gives true with `handled` false, so ParseLine
// can try it as a voice key.
bool SoundParser::SoundKey(const Words& words, bool& handled) {
  const auto rule = std::find_if(std::begin(kSoundKeys), std::end(kSoundKeys), [&](const auto& r) {
    return r.key == words[0];
  });
  handled = rule != std::end(kSoundKeys);
  if (!handled) return true;
  std::vector<double> n;
  if (!Numbers(words, rule->min, rule->max, n)) return false;
  rule->apply(sounds_.back(), n);
  return true;
}

bool SoundParser::VoiceKey(const Words& words) {
  VoiceDef& voice = sounds_.back().voices.back();
  std::vector<double> n;
  if (words[0] == "slide") {
    if (words.size() < 2 || (words[1] != "lin" && words[1] != "exp")) return Fail({"expected 'slide lin|exp [power]'"});
    // Drops `slide` so that the curve name takes the key's place, which Numbers skips: `slide exp
    // 2` yields the single number 2.
    if (!Numbers(Words(words.begin() + 1, words.end()), 0, 1, n)) return false;
    voice.slide = words[1] == "lin" ? Slide::Linear : Slide::Exponential;
    voice.slidePower = n.empty() ? 1.0 : n[0];
    return true;
  }
  const auto rule = std::find_if(std::begin(kVoiceKeys), std::end(kVoiceKeys), [&](const auto& r) {
    return r.key == words[0];
  });
  if (rule == std::end(kVoiceKeys)) return Fail({"unknown key '", words[0], "'"});
  if (!Numbers(words, rule->min, rule->max, n)) return false;
  rule->apply(voice, n);
  return true;
}

bool SoundParser::FinishSound() {
  // Lets the first `sound` line and an input without sounds pass.
  if (sounds_.empty()) return true;
  const SoundDef& sound = sounds_.back();
  if (sound.voices.empty()) return Fail({"sound '", sound.name, "' has no voice"});
  for (const VoiceDef& v : sound.voices) {
    // Voice divides by the duration and the start frequency, so neither may be 0.
    if (v.duration <= 0.0 || v.freqStart <= 0.0 || v.freqEnd <= 0.0)
      return Fail({"sound '", sound.name, "': voice needs dur > 0 and freq > 0"});
    // Both 0 means no filter. `lowpass 800 0` is refused because the sweep multiplies by a power
    // of end / start.
    if (v.lowpassStart < 0.0 || v.lowpassEnd < 0.0 || (v.lowpassStart > 0.0) != (v.lowpassEnd > 0.0))
      return Fail({"sound '", sound.name, "': lowpass cutoffs must both be positive"});
    if (v.repeatCount < 1) return Fail({"sound '", sound.name, "': repeat count must be at least 1"});
  }
  return true;
}

bool SoundParser::Numbers(const Words& words, std::size_t min, std::size_t max, std::vector<double>& out) {
  // SplitWords results reach this with at least the key, so the subtraction can't wrap.
  const std::size_t count = words.size() - 1;
  if (count < min || count > max)
    return Fail({"'", words[0], "' takes ", std::to_string(min), "..", std::to_string(max), " numbers"});
  out.clear();
  for (std::size_t i = 1; i < words.size(); ++i) {
    double value = 0.0;
    const auto [end, ec] = std::from_chars(words[i].data(), words[i].data() + words[i].size(), value);
    // The whole word must be used up, so `12x` fails. from_chars also accepts `inf` and `nan`,
    // which isfinite turns away.
    if (ec != std::errc() || end != words[i].data() + words[i].size() || !std::isfinite(value))
      return Fail({"'", words[i], "' is not a number"});
    out.push_back(value);
  }
  return true;
}

// Always returns false, so callers can fail with a single return statement.
bool SoundParser::Fail(std::initializer_list<std::string_view> parts) {
  error_.clear();
  for (const std::string_view part : parts) error_ += part;
  return false;
}

} // namespace soundgen
