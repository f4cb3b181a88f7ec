#pragma once
#include <vector>

namespace soundgen {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class Slide { Linear, Exponential };

/// One layered tone of a sound; times are in seconds, frequencies in Hz.
struct VoiceDef {
  /// Oscillator shape; for noise the frequency is the rate of new random values.
  Wave wave = Wave::Sine;
  /// Offset of the voice from the start of the sound.
  double start = 0.0;
  /// Length including the release.
  double duration = 0.2;
  /// Linear gain before mixing.
  double volume = 1.0;
  /// Frequency at the start of the voice.
  double freqStart = 440.0;
  /// Frequency at the end of the voice.
  double freqEnd = 440.0;
  /// How the frequency moves from start to end.
  Slide slide = Slide::Exponential;
  /// Progress exponent of the slide: above 1 slow start, below 1 fast start.
  double slidePower = 1.0;
  /// High fraction of a square period.
  double duty = 0.5;
  /// Rise time from silence to full level.
  double attack = 0.005;
  /// Fall time from full level to the sustain level.
  double decay = 0.05;
  /// Level held between decay and release (0..1).
  double sustain = 0.7;
  /// Fall time to silence at the end.
  double release = 0.05;
  /// Pitch wobble rate.
  double vibratoRate = 0.0;
  /// Pitch wobble depth in semitones.
  double vibratoDepth = 0.0;
  /// Loudness wobble rate.
  double tremoloRate = 0.0;
  /// Loudness wobble depth (0..1).
  double tremoloDepth = 0.0;
  /// Time per arpeggio step; 0 turns the arpeggio off.
  double arpStep = 0.0;
  /// Semitone offsets stepped through in order; the last one is held.
  std::vector<double> arpNotes;
  /// Low-pass cutoff at the start; 0 turns the filter off.
  double lowpassStart = 0.0;
  /// Low-pass cutoff at the end.
  double lowpassEnd = 0.0;
  /// Low-pass resonance (0.5 soft, 0.707 flat, higher rings).
  double lowpassQ = 0.707;
  /// High-pass cutoff; 0 turns it off.
  double highpass = 0.0;
  /// Band-pass centre; 0 turns it off.
  double bandpass = 0.0;
  /// Band-pass sharpness.
  double bandpassQ = 2.0;
  /// Number of times the voice is played.
  int repeatCount = 1;
  /// Time between repeats.
  double repeatInterval = 0.1;
  /// Gain multiplier applied on each further repeat.
  double repeatDecay = 1.0;
  /// Pitch change in semitones added on each further repeat.
  double repeatStep = 0.0;
  /// Random pitch offset per repeat, up to this many semitones either way.
  double jitter = 0.0;
};

} // namespace soundgen
