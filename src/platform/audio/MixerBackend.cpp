/*
 * Plays clips on SDL_mixer channels, where a voice number is a channel number and a clip handle is
 * an index into clips_. Play picks the samples for the wanted pitch, resampling them on first use,
 * then sets the volume and starts the channel. The chunks belong to this object and are freed only
 * after all channels have been halted.
 */
#include "platform/audio/MixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {
constexpr int kFrequency = 22050; // the rate our sounds are generated at
constexpr int kChunkSize = 512;   // about 23 ms of latency
constexpr int kInitialChannels = 24;

void FreeChunk(Mix_Chunk* chunk) {
  if (chunk) Mix_FreeChunk(chunk);
}
} // namespace

Result<std::unique_ptr<AudioBackend>> MixerBackend::Open() {
  using R = Result<std::unique_ptr<AudioBackend>>;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return R::Fail(std::string("no audio driver: ") + SDL_GetError());
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, 2, kChunkSize) != 0) {
    // The message is copied first, because later SDL calls can overwrite it.
    std::string why = std::string("the sound device does not open: ") + Mix_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return R::Fail(why);
  }
  std::unique_ptr<MixerBackend> mixer(new MixerBackend());
  // The device may open with other settings than those asked for; Resample works with the ones
  // reported here.
  Mix_QuerySpec(&mixer->frequency_, &mixer->format_, &mixer->channels_);
  mixer->voiceUsed_.assign(static_cast<size_t>(Mix_AllocateChannels(kInitialChannels)), false);
  return {std::move(mixer), {}};
}

MixerBackend::~MixerBackend() {
  Mix_HaltChannel(-1);
  for (auto& clip : clips_) {
    FreeChunk(clip->original.chunk);
    // Mix_QuickLoad_RAW chunks do not own their samples, so this frees only the chunk; the bytes
    // go when clips_ is destroyed.
    for (auto& [key, chunk] : clip->pitched) FreeChunk(chunk.chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int MixerBackend::LoadClip(const std::string& file, float /*length*/, std::string& error) {
  Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
  if (!chunk) {
    error = Mix_GetError();
    return -1;
  }
  auto clip = std::make_unique<Clip>();
  clip->original.chunk = chunk;
  clips_.push_back(std::move(clip));
  // Clips are never removed, so a handle stays valid as long as the back end does.
  return static_cast<int>(clips_.size()) - 1;
}

int MixerBackend::OpenVoice() {
  auto free = std::find(voiceUsed_.begin(), voiceUsed_.end(), false);
  if (free == voiceUsed_.end()) {
    size_t used = voiceUsed_.size();
    // With all 24 channels in use this asks for 48, and the new voice is number 24. Resizing
    // invalidates the iterator, so it is taken again.
    voiceUsed_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(used * 2))), false);
    free = voiceUsed_.begin() + static_cast<long>(used);
  }
  *free = true;
  return static_cast<int>(free - voiceUsed_.begin());
}

void MixerBackend::CloseVoice(int voice) {
  Mix_HaltChannel(voice);
  voiceUsed_[static_cast<size_t>(voice)] = false;
}

void MixerBackend::Play(int voice, int clip, bool loop, float pitch, float gain) {
  Mix_Chunk* chunk = ChunkFor(clip, pitch);
  if (!chunk) return;
  // The volume is set before the start, so the sound does not begin at the channel's previous
  // level.
  SetGain(voice, gain);
  Mix_PlayChannel(voice, chunk, loop ? -1 : 0);
}

void MixerBackend::Stop(int voice) { Mix_HaltChannel(voice); }

void MixerBackend::Pause(int voice) { Mix_Pause(voice); }

void MixerBackend::Resume(int voice) { Mix_Resume(voice); }

void MixerBackend::SetGain(int voice, float gain) {
  Mix_Volume(voice, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

// A volume of -1 only queries the channel, so the result is the gain rounded to the mixer's whole
// steps.
float MixerBackend::Gain(int voice) const { return float(Mix_Volume(voice, -1)) / MIX_MAX_VOLUME; }

bool MixerBackend::IsPlaying(int voice) const { return Mix_Playing(voice) != 0; }

Mix_Chunk* MixerBackend::ChunkFor(int clip, float pitch) {
  Clip& c = *clips_[static_cast<size_t>(clip)];
  // A pitch of 1.257 gives key 126 and is resampled at 1.26; 1.004 gives 100 and uses the original
  // samples.
  const int key = static_cast<int>(std::lround(pitch * 100));
  if (key == 100) return c.original.chunk;
  auto it = c.pitched.find(key);
  // A failed resampling is stored too, as a null chunk, and the original is played instead. Moving
  // the Chunk into the map keeps its byte buffer in place, so the mixer's pointer into it stays
  // valid; a copy would not do that.
  if (it == c.pitched.end()) it = c.pitched.emplace(key, Resample(*c.original.chunk, float(key) / 100)).first;
  return it->second.chunk ? it->second.chunk : c.original.chunk;
}

// Samples taken as if recorded at pitch × the device rate and played at the device rate
// sound higher and shorter by that factor.
MixerBackend::Chunk MixerBackend::Resample(const Mix_Chunk& source, float pitch) const {
  Chunk out;
  // At pitch 2 and a 22050 Hz device, the source is declared as 44100 Hz, so the conversion leaves
  // half as many frames.
  const int from = std::max(1, static_cast<int>(std::lround(frequency_ * double(pitch))));
  SDL_AudioStream* stream = SDL_NewAudioStream(
      format_, static_cast<Uint8>(channels_), from, format_, static_cast<Uint8>(channels_), frequency_);
  if (!stream) return out;
  if (SDL_AudioStreamPut(stream, source.abuf, static_cast<int>(source.alen)) == 0 &&
      SDL_AudioStreamFlush(stream) == 0) {
    out.bytes.resize(static_cast<size_t>(SDL_AudioStreamAvailable(stream)));
    int got = SDL_AudioStreamGet(stream, out.bytes.data(), static_cast<int>(out.bytes.size()));
    out.bytes.resize(static_cast<size_t>(std::max(got, 0)));
  }
  SDL_FreeAudioStream(stream);
  if (!out.bytes.empty()) out.chunk = Mix_QuickLoad_RAW(out.bytes.data(), static_cast<Uint32>(out.bytes.size()));
  return out;
}

} // namespace platform
