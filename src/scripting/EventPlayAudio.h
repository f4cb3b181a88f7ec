#pragma once
#include "core/ESoundType.h"
#include "platform/object/Component.h"

/// Plays a sound effect once, through the sound manager.
class EventPlayAudio : public platform::Component {
  TF_COMPONENT(EventPlayAudio)
public:
  ESoundType soundType = ESoundType::UIButtonClick; ///< the effect; its name is the clip's

  void Play() { Play(soundType); }
  /// Plays once as well: level data relies on it not looping.
  void PlayLoop() { Play(soundType); }
  void Play(ESoundType _soundType);
  void PlayLoop(ESoundType _soundType) { Play(_soundType); }
};
