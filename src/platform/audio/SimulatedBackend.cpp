/*
 * Imitates a sound device by counting time: Play records a clip's length and pitch in a voice, and
 * Update moves each running voice forward until it ends or wraps. Voice numbers and clip handles
 * are indexes into vectors that never shrink.
 */
#include "platform/audio/SimulatedBackend.h"

#include <cmath>

namespace platform {

int SimulatedBackend::LoadClip(const std::string& /*file*/, float length, std::string& /*error*/) {
  clipLengths_.push_back(length);
  return static_cast<int>(clipLengths_.size()) - 1;
}

int SimulatedBackend::OpenVoice() {
  Voice fresh;
  fresh.open = true;
  for (size_t i = 0; i < voices_.size(); ++i)
    if (!voices_[i].open) {
      voices_[i] = fresh;
      return static_cast<int>(i);
    }
  voices_.push_back(fresh);
  return static_cast<int>(voices_.size()) - 1;
}

// The reset also clears the open flag, which lets OpenVoice hand this slot out again.
void SimulatedBackend::CloseVoice(int voice) { At(voice) = Voice{}; }

void SimulatedBackend::Play(int voice, int clip, bool loop, float pitch, float gain) {
  Voice& v = At(voice);
  v.playing = true;
  v.paused = false;
  v.loop = loop;
  v.length = clipLengths_[static_cast<size_t>(clip)];
  v.pitch = pitch;
  v.gain = gain;
  v.played = 0;
}

void SimulatedBackend::Stop(int voice) {
  At(voice).playing = false;
  At(voice).paused = false;
}

void SimulatedBackend::Pause(int voice) { At(voice).paused = true; }

void SimulatedBackend::Resume(int voice) { At(voice).paused = false; }

void SimulatedBackend::SetGain(int voice, float gain) { At(voice).gain = gain; }

float SimulatedBackend::Gain(int voice) const { return At(voice).gain; }

// A paused voice still counts as playing; AudioSource keeps track of the pause itself.
bool SimulatedBackend::IsPlaying(int voice) const { return At(voice).playing; }

void SimulatedBackend::Update(float dt) {
  for (Voice& v : voices_) {
    if (!v.playing || v.paused) continue;
    // At pitch 2, a frame of 0.1 s uses up 0.2 s of clip.
    v.played += double(dt) * v.pitch;
    // A small tolerance keeps a clip of exactly n frames from spilling into frame n + 1.
    if (v.played + 1e-6 < v.length) continue;
    // The overshoot carries into the next round: 1.05 s into a 1 s clip becomes 0.05 s. A looping
    // clip of zero length is stopped, since fmod by zero gives NaN.
    if (v.loop && v.length > 0) v.played = std::fmod(v.played, double(v.length));
    else v.playing = false;
  }
}

} // namespace platform
