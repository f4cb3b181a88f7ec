#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/reflect/ValueType.h"

namespace platform {

class Audio;
class AudioClip;

/// Plays one clip at a time on its own voice. Loop and pitch are read when playing starts;
/// volume and mute follow every frame. A disabled source is stopped.
class AudioSource : public Component {
  TF_COMPONENT(AudioSource)
public:
  ResourcePath clip;       ///< the sound ("Sound/Jump"); empty: none
  bool loop = false;       ///< start again at the end
  float volume = 1;        ///< 0..1
  float pitch = 1;         ///< speed and pitch factor, 0.1..4
  bool mute = false;       ///< plays on, silent
  bool playOnAwake = true; ///< play when enabled

  /// Starts the clip from its beginning; nothing when there is no clip or it cannot be loaded.
  void Play();
  void Stop();
  void Pause();
  void UnPause();
  /// Playing and not paused; a muted source that plays counts.
  bool isPlaying() const;
  /// Changes the clip (stopping the old one).
  void SetClip(std::string path);
  /// The loaded clip, or null.
  const AudioClip* audioClip() const;
  /// What the back end outputs now: 0 when silent or muted.
  float audibleVolume() const;

  void OnEnable() override;
  void OnDisable() override;
  /// Pushes volume and mute to the voice (the audio service, once per frame).
  void ApplyGain();

private:
  float Gain() const;
  bool EnsureVoice();

  Audio* audio_ = nullptr;
  int voice_ = -1;
  bool paused_ = false;
};

} // namespace platform
