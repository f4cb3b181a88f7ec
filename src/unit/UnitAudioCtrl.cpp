/*
 * Polls the sound-effects setting and mirrors it onto the sound object's active state. A changed
 * setting therefore shows only after the current interval, unless UpdateAudio is called directly.
 */
#include "unit/UnitAudioCtrl.h"

#include "audio/SoundManager.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/time/Time.h"

const platform::TypeInfo& UnitAudioCtrl::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UnitAudioCtrl>("UnitAudioCtrl", &Component::StaticType())
          .Field<&UnitAudioCtrl::unitAudioObj>("unitAudioObj")
          .Field<&UnitAudioCtrl::rate>("rate")
          .Op<&UnitAudioCtrl::UpdateAudio>("UpdateAudio")
          .Build();
  return info;
}

void UnitAudioCtrl::LateUpdate() {
  // The frame that reaches rate only adds its time; the check runs on the next one.
  if (durTime < rate) {
    durTime += platform::Time::deltaTime();
    return;
  }
  durTime = 0;
  UpdateAudio();
}

void UnitAudioCtrl::UpdateAudio() {
  if (platform::GameObject* audio = unitAudioObj.Get()) audio->SetActive(SoundManager::Instance()->soundOpen);
}
