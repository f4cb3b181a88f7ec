/*
 * Plays a clip through a voice that is opened on the first Play and held until the component is
 * disabled. The voice number guards every call to the back end: while it is -1, there is nothing
 * to stop, pause or adjust.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
constexpr float kMinPitch = 0.1f;
constexpr float kMaxPitch = 4.0f;
} // namespace

// DataLoader looks up fields and operations by these names, so data that uses one breaks if it is
// renamed.
const TypeInfo& AudioSource::StaticType() {
  static const TypeInfo info =
      TypeBuilder<AudioSource>("AudioSource", &Component::StaticType())
          .Field<&AudioSource::clip>("clip")
          .Field<&AudioSource::loop>("loop")
          .Field<&AudioSource::volume>("volume")
          .Field<&AudioSource::pitch>("pitch")
          .Field<&AudioSource::mute>("mute")
          .Field<&AudioSource::playOnAwake>("playOnAwake")
          .Op<&AudioSource::Play>("Play")
          .Op<&AudioSource::Stop>("Stop")
          .Op<&AudioSource::Pause>("Pause")
          .Op<&AudioSource::UnPause>("UnPause")
          .Op<&AudioSource::SetClip>("SetClip")
          .Build();
  return info;
}

void AudioSource::Play() {
  if (!isActiveAndEnabled()) {
    Log::Error("AudioSource on \"" + gameObject()->name() + "\": cannot play while disabled");
    return;
  }
  const AudioClip* loaded = audioClip();
  if (!loaded || !EnsureVoice()) return;
  paused_ = false;
  audio_->backend().Play(voice_, loaded->handle(), loop, std::clamp(pitch, kMinPitch, kMaxPitch), Gain());
}

void AudioSource::Stop() {
  paused_ = false;
  if (voice_ >= 0) audio_->backend().Stop(voice_);
}

void AudioSource::Pause() {
  // A source that is already paused counts as not playing, so a second Pause does nothing. The
  // test also means paused_ is set only while a voice is open, which UnPause relies on.
  if (!isPlaying()) return;
  paused_ = true;
  audio_->backend().Pause(voice_);
}

void AudioSource::UnPause() {
  if (!paused_) return;
  paused_ = false;
  audio_->backend().Resume(voice_);
}

// Both back ends still report a paused voice as playing, so paused_ has to be tested here.
bool AudioSource::isPlaying() const { return voice_ >= 0 && !paused_ && audio_->backend().IsPlaying(voice_); }

void AudioSource::SetClip(std::string path) {
  // Setting the same path again leaves a running sound alone.
  if (path == clip.path) return;
  Stop();
  clip.path = std::move(path);
}

const AudioClip* AudioSource::audioClip() const {
  // Before the first Play audio_ is still null, so the service is looked up without opening a
  // voice.
  Audio* audio = audio_ ? audio_ : Audio::Find();
  if (clip.path.empty() || !audio) return nullptr;
  return audio->clips().Load(clip.path);
}

float AudioSource::audibleVolume() const { return voice_ >= 0 && isPlaying() ? audio_->backend().Gain(voice_) : 0; }

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
  if (voice_ < 0) return;
  // The voice is handed back while its number is still known; the next Play opens a new one.
  audio_->CloseVoice(*this, voice_);
  voice_ = -1;
  paused_ = false;
}

void AudioSource::ApplyGain() {
  if (voice_ >= 0) audio_->backend().SetGain(voice_, Gain());
}

float AudioSource::Gain() const { return mute ? 0 : std::clamp(volume, 0.0f, 1.0f); }

bool AudioSource::EnsureVoice() {
  if (voice_ >= 0) return true;
  audio_ = Audio::Find();
  if (!audio_) return false;
  voice_ = audio_->OpenVoice(*this);
  return true;
}

} // namespace platform
