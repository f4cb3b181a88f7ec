#pragma once
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/Singleton.h"
#include "platform/audio/AudioSource.h"

/// Plays the game's effects on a small pool of channels and music on one; keeps the switches.
class SoundManager : public Singleton<SoundManager> {
  TF_COMPONENT(SoundManager)
public:
  static constexpr int SOUND_OPEN = 1;
  static constexpr int SOUND_MUTE = 2;

  int audioChannelCount = 10;                                      ///< effect channels made at creation
  std::vector<platform::Ref<platform::AudioSource>> audioChannels; ///< the effect channels, in creation order
  platform::Ref<platform::AudioSource> musicChannel;               ///< the music channel
  bool soundOpen = true;                                           ///< effects switch
  bool musicOpen = true;                                           ///< music switch

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Plays "Sound/" + path on the first free effect channel; null (and an error log) when all are busy.
  platform::AudioSource* PlayAudio(const std::string& path, bool loop, float vol);
  void PlayMusic(const std::string& path, bool loop, float vol);
  void StopSound();
  void ResumeSound();
  void StopMusic();
  void ResumeMusic();
  platform::AudioSource* FindAudioChannel() const;
  void ChangePitch();
  void ResumePitch();
  void ClearAllAudioClip();
  bool SoundOpen() const { return soundOpen; }
  bool MusicOpen() const { return musicOpen; }
  /// PlayAudio without loop at full volume, for event lists and buttons.
  void PlayEffect(std::string path) { PlayAudio(path, false, 1); }
  /// Plays what code outside the audio folder asks for on the bus (UConst::Event_Play_Sound).
  void OnPlaySound(platform::Object* sender, const TovuEvent::Event& e);

private:
  platform::AudioSource* MakeChannel();
};
