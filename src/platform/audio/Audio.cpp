/*
 * Chooses the back end at start-up, then tracks the sources that hold a voice. Each Render pushes
 * their gains to the back end before advancing it, so a volume change takes effect in the same
 * frame.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/audio/AudioSource.h"
#include "platform/audio/MixerBackend.h"
#include "platform/audio/SimulatedBackend.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

namespace platform {

Audio::Audio(Runtime& runtime) : runtime_(runtime) {
  if (!runtime.options().headless) {
    auto mixer = MixerBackend::Open();
    if (mixer.ok()) {
      backend_ = std::move(mixer.value);
      simulated_ = false;
    } else {
      Log::Error("audio: " + mixer.error + "; sounds keep time but are not heard");
    }
  }
  // Covers both headless runs and a mixer that failed to open; simulated_ is still true in either
  // case.
  if (!backend_) backend_ = std::make_unique<SimulatedBackend>();
  // Must come after the back end is chosen, because the clip cache is given a reference to it.
  clips_ = std::make_unique<AudioClips>(runtime.resources(), *backend_);
}

Audio::~Audio() = default;

Audio* Audio::Find() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Audio>() : nullptr; }

int Audio::OpenVoice(AudioSource& source) {
  sources_.emplace_back(&source);
  return backend_->OpenVoice();
}

void Audio::CloseVoice(AudioSource& source, int voice) {
  backend_->CloseVoice(voice);
  // Also sweeps out entries whose source no longer exists.
  std::erase_if(sources_, [&](const Ref<AudioSource>& s) { return !s || s.Get() == &source; });
}

void Audio::Render() {
  for (const Ref<AudioSource>& s : sources_)
    if (AudioSource* source = s.Get()) source->ApplyGain();
  backend_->Update(runtime_.unscaledDeltaTime()); // sound plays on while the clock is held
}

} // namespace platform
