/*
 * Turns a resource path into a shared clip on first request: the path is resolved to a .wav file,
 * the file's header gives the length, and the back end loads the samples and names them with a
 * handle. Later requests for the same path return the stored entry.
 */
#include "platform/audio/AudioClips.h"

#include "platform/audio/AudioBackend.h"
#include "platform/audio/WavInfo.h"
#include "platform/data/Resources.h"
#include "platform/log/Log.h"

namespace platform {

AudioClips::AudioClips(Resources& resources, AudioBackend& backend) : resources_(resources), backend_(backend) {}

AudioClips::~AudioClips() = default;

const AudioClip* AudioClips::Load(std::string_view path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second.get();
  std::string key(path);
  // The slot is made before the load, so a null from a failed load stays in the map and the lookup
  // above returns it.
  auto& slot = clips_[key];
  slot = LoadFile(key);
  return slot.get();
}

std::unique_ptr<AudioClip> AudioClips::LoadFile(const std::string& path) {
  auto fail = [&](const std::string& why) {
    Log::Error("audio clip \"" + path + "\" not loaded: " + why);
    return nullptr;
  };
  Result<std::string> file = resources_.Resolve(path, ".wav");
  if (!file.ok()) return fail(file.error);
  Result<WavInfo> info = WavInfo::Read(file.value);
  if (!info.ok()) return fail(info.error);
  std::string error;
  int handle = backend_.LoadClip(file.value, info.value.length(), error);
  if (handle < 0) return fail(file.value + ": " + error);
  return std::make_unique<AudioClip>(path, info.value.length(), handle);
}

} // namespace platform
