#pragma once
// Private to its folder: only the sources beside it include it.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/data/Result.h"

struct Mix_Chunk;

namespace platform {

/// Sound through SDL_mixer: every voice owns one mixer channel. The mixer has no pitch, so
/// a clip is resampled once for each distinct pitch it is played at (to 1/100).
class MixerBackend final : public AudioBackend {
public:
  /// Opens the sound device, or says why it cannot.
  static Result<std::unique_ptr<AudioBackend>> Open();
  ~MixerBackend() override;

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
  void Update(float /*dt*/) override {}

private:
  /// Samples in the device's format; a resampled copy owns its bytes.
  struct Chunk {
    Mix_Chunk* chunk = nullptr;
    std::vector<unsigned char> bytes;
  };
  struct Clip {
    Chunk original;
    std::map<int, Chunk> pitched; ///< by pitch × 100
  };

  MixerBackend() = default;
  Mix_Chunk* ChunkFor(int clip, float pitch);
  Chunk Resample(const Mix_Chunk& source, float pitch) const;

  int frequency_ = 0;
  unsigned short format_ = 0;
  int channels_ = 0;
  std::vector<std::unique_ptr<Clip>> clips_;
  std::vector<bool> voiceUsed_; ///< by mixer channel
};

} // namespace platform
