#pragma once
// Private to its folder: only the sources beside it include it.
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

/// Plays nothing, but keeps exact time: a voice plays for its clip's length divided by its
/// pitch, in game time. Used headless, in tests and when no sound device opens.
class SimulatedBackend final : public AudioBackend {
public:
  int LoadClip(const std::string& file, float length, std::string& error) override;
  int OpenVoice() override;
  void CloseVoice(int voice) override;
  void Play(int voice, int clip, bool loop, float pitch, float gain) override;
  void Stop(int voice) override;
  void Pause(int voice) override;
  void Resume(int voice) override;
  void SetGain(int voice, float gain) override;
  float Gain(int voice) const override;
  bool IsPlaying(int voice) const override;
  void Update(float dt) override;

private:
  struct Voice {
    bool open = false;
    bool playing = false;
    bool paused = false;
    bool loop = false;
    float length = 0; ///< seconds of clip
    float pitch = 1;
    float gain = 0;
    double played = 0; ///< seconds of clip played since the start or the last wrap
  };
  Voice& At(int voice) { return voices_[static_cast<size_t>(voice)]; }
  const Voice& At(int voice) const { return voices_[static_cast<size_t>(voice)]; }

  std::vector<float> clipLengths_;
  std::vector<Voice> voices_;
};

} // namespace platform
