#pragma once
#include <memory>
#include <vector>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClips.h"
#include "platform/object/Ref.h"
#include "platform/runtime/Service.h"

namespace platform {

class AudioSource;
class Runtime;

/// The sound service: the back end (simulated when headless or when no sound device
/// opens, SDL_mixer otherwise), the clip cache and the sources that hold a voice.
/// At the end of each frame it applies the sources' volume and mute, then advances time.
class Audio final : public Service {
public:
  explicit Audio(Runtime& runtime);
  ~Audio() override;

  /// The service of the current runtime, or null.
  static Audio* Find();

  AudioBackend& backend() { return *backend_; }
  AudioClips& clips() { return *clips_; }
  /// True when sounds only keep time and are not heard.
  bool simulated() const { return simulated_; }

  /// A voice for `source`, followed every frame until released.
  int OpenVoice(AudioSource& source);
  void CloseVoice(AudioSource& source, int voice);

  void Render() override;

private:
  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  std::unique_ptr<AudioClips> clips_;
  std::vector<Ref<AudioSource>> sources_;
  bool simulated_ = true;
};

} // namespace platform
