/*
 * Plays the button click, using the ESoundType enumerator's name as the name of the sound.
 */
#include "screens/ClickSound.h"

#include <string>

#include "audio/SoundManager.h"
#include "core/ESoundType.h"

void ClickSound::Play() {
  auto name = platform::EnumName(platform::EnumNames<ESoundType>::entries, static_cast<int>(ESoundType::UIButtonClick));
  SoundManager::Instance()->PlayAudio(std::string(name), false, 1);
}
