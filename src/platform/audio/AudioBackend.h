#pragma once
// Private to its folder: only the sources beside it include it.
#include <string>

namespace platform {

/// What plays sounds: clips loaded once, and voices (one per audio source) that play them.
/// Loop and pitch are taken when a voice starts; the gain may change while it plays.
class AudioBackend {
public:
  virtual ~AudioBackend() = default;

  /// Prepares the WAV `file` of `length` seconds; the clip's handle, or -1 with the error in `error`.
  virtual int LoadClip(const std::string& file, float length, std::string& error) = 0;
  /// A silent voice for one source.
  virtual int OpenVoice() = 0;
  /// Stops the voice and gives it back.
  virtual void CloseVoice(int voice) = 0;
  /// Starts `clip` on `voice` from its beginning.
  virtual void Play(int voice, int clip, bool loop, float pitch, float gain) = 0;
  virtual void Stop(int voice) = 0;
  virtual void Pause(int voice) = 0;
  virtual void Resume(int voice) = 0;
  /// Output gain 0..1 (0 while muted: the voice plays on, silent).
  virtual void SetGain(int voice, float gain) = 0;
  virtual float Gain(int voice) const = 0;
  /// Started and not yet at its end (a paused voice counts as playing).
  virtual bool IsPlaying(int voice) const = 0;
  /// Advances by `dt` seconds of game time, once per frame.
  virtual void Update(float dt) = 0;
};

} // namespace platform
