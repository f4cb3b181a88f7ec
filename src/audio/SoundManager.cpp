/*
 * Plays effects on a pool of channels and music on a channel of its own, and keeps the two on/off
 * switches in the settings. Awake creates the channels, OnEnable subscribes to the sound event,
 * and Start applies the stored switches to channels that must exist by then. Effects arrive by
 * direct call or through the event bus, and both ways end in PlayAudio. The switches work by
 * muting, so playback requests are still carried out while sound is off.
 */
#include "audio/SoundManager.h"

#include <any>

#include "core/EventManager.h"
#include "core/UConst.h"
#include "platform/log/Log.h"
#include "platform/settings/Settings.h"

namespace {
constexpr const char* kSoundKey = "SoundTovu";
constexpr const char* kMusicKey = "MusicKey";

// Looked up on each call, not kept, because level checks use a fresh runtime and store for each
// replay.
platform::Settings& Store() { return platform::Runtime::Current().settings(); }
} // namespace

// Built once, on the first call. The operations take at most one argument, which is why PlayEffect
// is listed and the three-argument PlayAudio is not.
const platform::TypeInfo& SoundManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<SoundManager>("SoundManager", &Component::StaticType())
          .Field<&SoundManager::audioChannelCount>("audioChannelCount")
          .Op<&SoundManager::StopSound>("StopSound")
          .Op<&SoundManager::ResumeSound>("ResumeSound")
          .Op<&SoundManager::StopMusic>("StopMusic")
          .Op<&SoundManager::ResumeMusic>("ResumeMusic")
          .Op<&SoundManager::ChangePitch>("ChangePitch")
          .Op<&SoundManager::ResumePitch>("ResumePitch")
          .Op<&SoundManager::ClearAllAudioClip>("ClearAllAudioClip")
          .Op<&SoundManager::PlayEffect>("PlayEffect")
          .Build();
  return info;
}

// The channel has no clip yet, so it must wait for an explicit Play.
platform::AudioSource* SoundManager::MakeChannel() {
  auto* channel = gameObject()->AddComponent<platform::AudioSource>();
  channel->playOnAwake = false;
  return channel;
}

// The object outlives scene changes, and its channels with it. With the default count of 10 it
// carries 11 sources: ten for effects and one for music.
void SoundManager::Awake() {
  gameObject()->DontDestroyOnLoad();
  for (int i = 0; i < audioChannelCount; ++i) audioChannels.emplace_back(MakeChannel());
  musicChannel = platform::Ref<platform::AudioSource>(MakeChannel());
}

namespace {
// Used for both registering and unregistering, so that the two name the same object and method.
TovuEvent::EventHandler PlaySoundHandler(SoundManager* self) {
  return TovuEvent::EventHandler::Of(self, &SoundManager::OnPlaySound);
}
} // namespace

void SoundManager::OnEnable() {
  TovuEvent::EventManager::Instance()->Register(std::string(UConst::Event_Play_Sound), PlaySoundHandler(this));
}

void SoundManager::OnDisable() {
  // During shutdown the bus may already be gone; asking for its instance is avoided then.
  if (!TovuEvent::EventManager::HasInstance()) return;
  TovuEvent::EventManager::Instance()->UnRegister(std::string(UConst::Event_Play_Sound), PlaySoundHandler(this));
}

void SoundManager::OnPlaySound(platform::Object*, const TovuEvent::Event& e) {
  const auto* args = e.eventArgs.args;
  // The pointer form of any_cast gives null for another type instead of throwing. An event without
  // arguments, or whose first one isn't a std::string (a char pointer, say), is therefore ignored.
  const std::string* name = args && !args->empty() ? std::any_cast<std::string>(&args->front()) : nullptr;
  if (name) PlayAudio(*name, false, 1);
}

// A switch never stored counts as open. The Resume and Stop calls also write the value back, so
// the key exists after the first start. A stored number other than 1 or 2 changes nothing.
void SoundManager::Start() {
  int sound = Store().GetInt(kSoundKey, SOUND_OPEN);
  if (sound == SOUND_OPEN) ResumeSound();
  else if (sound == SOUND_MUTE) StopSound();
  int music = Store().GetInt(kMusicKey, SOUND_OPEN);
  if (music == SOUND_OPEN) ResumeMusic();
  else if (music == SOUND_MUTE) StopMusic();
}

// Returns the first idle channel in creation order, or null when each one is playing. Empty
// references are skipped.
platform::AudioSource* SoundManager::FindAudioChannel() const {
  for (const auto& c : audioChannels)
    if (c && !c->isPlaying()) return c.Get();
  return nullptr;
}

// A playing effect is never cut off: with ten channels busy, the eleventh request is logged and
// dropped. Callers must expect null.
platform::AudioSource* SoundManager::PlayAudio(const std::string& path, bool loop, float vol) {
  platform::AudioSource* channel = FindAudioChannel();
  if (!channel) {
    platform::Log::Error("null == audio source");
    return nullptr;
  }
  channel->SetClip("Sound/" + path);
  channel->loop = loop;
  channel->volume = vol;
  channel->Play();
  return channel;
}

// There is one music channel, so a new piece replaces the current one.
void SoundManager::PlayMusic(const std::string& path, bool loop, float vol) {
  platform::AudioSource* channel = musicChannel.Get();
  if (!channel) return;
  channel->SetClip("Sound/" + path);
  channel->loop = loop;
  channel->volume = vol;
  channel->Play();
}

// Mutes the effect channels without stopping them and stores the switch for the next Start. Music
// is unaffected.
void SoundManager::StopSound() {
  for (auto& c : audioChannels)
    if (c) c->mute = true;
  soundOpen = false;
  Store().SetInt(kSoundKey, SOUND_MUTE);
}

void SoundManager::ResumeSound() {
  for (auto& c : audioChannels)
    if (c) c->mute = false;
  Store().SetInt(kSoundKey, SOUND_OPEN);
  soundOpen = true;
}

void SoundManager::StopMusic() {
  if (musicChannel) musicChannel->mute = true;
  musicOpen = false;
  Store().SetInt(kMusicKey, SOUND_MUTE);
}

void SoundManager::ResumeMusic() {
  if (musicChannel) musicChannel->mute = false;
  musicOpen = true;
  Store().SetInt(kMusicKey, SOUND_OPEN);
}

// Slows only the effects playing at this moment; idle channels and music keep their pitch.
void SoundManager::ChangePitch() {
  for (auto& c : audioChannels)
    if (c && c->isPlaying()) c->pitch = 0.7f;
}

// Resets every effect channel, not just the playing ones, since a slowed effect may have ended in
// the meantime.
void SoundManager::ResumePitch() {
  for (auto& c : audioChannels)
    if (c) c->pitch = 1;
}

// Covers the effect channels only; the music channel keeps its clip.
void SoundManager::ClearAllAudioClip() {
  for (auto& c : audioChannels)
    if (c) c->SetClip("");
}
