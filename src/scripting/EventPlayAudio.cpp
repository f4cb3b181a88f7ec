/*
 * Turns a sound type into its enum name and has the sound manager play the clip of that name. Play
 * and PlayLoop, with or without an argument, all end in the one Play defined here, so they sound
 * alike.
 */
#include "scripting/EventPlayAudio.h"

#include <string>

#include "audio/SoundManager.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventPlayAudio::StaticType() {
  using Self = EventPlayAudio;
  // Each cast picks one overload, so both forms of an operation can be registered under the same
  // name.
  static const platform::TypeInfo info =
      platform::TypeBuilder<Self>("EventPlayAudio", &Component::StaticType())
          .Field<&Self::soundType>("soundType")
          .Op<static_cast<void (Self::*)()>(&Self::Play)>("Play")
          .Op<static_cast<void (Self::*)(ESoundType)>(&Self::Play)>("Play")
          .Op<static_cast<void (Self::*)()>(&Self::PlayLoop)>("PlayLoop")
          .Op<static_cast<void (Self::*)(ESoundType)>(&Self::PlayLoop)>("PlayLoop")
          .Build();
  return info;
}

void EventPlayAudio::Play(ESoundType _soundType) {
  std::string name(platform::EnumName(platform::EnumNames<ESoundType>::entries, static_cast<int>(_soundType)));
  SoundManager::Instance()->PlayAudio(name, false, 1);
}
