#pragma once
// Private to its folder: only the sources beside it include it.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioClip.h"

namespace platform {

class AudioBackend;
class Resources;

/// Clips by resource path: each WAV is read and handed to the back end once.
/// A path that fails is remembered too, so its error is logged once.
class AudioClips {
public:
  AudioClips(Resources& resources, AudioBackend& backend);
  ~AudioClips();

  /// The clip stored in `path`.wav, or null (after logging why) when it cannot be loaded.
  const AudioClip* Load(std::string_view path);

private:
  std::unique_ptr<AudioClip> LoadFile(const std::string& path);

  Resources& resources_;
  AudioBackend& backend_;
  std::map<std::string, std::unique_ptr<AudioClip>, std::less<>> clips_;
};

} // namespace platform
