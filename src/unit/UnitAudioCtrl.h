#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

/// Keeps the character's own sound object in line with the sound-effects switch.
class UnitAudioCtrl : public platform::Component {
  TF_COMPONENT(UnitAudioCtrl)
public:
  platform::Ref<platform::GameObject> unitAudioObj; ///< the character's sound object
  float rate = 2;                                   ///< seconds between checks
  float durTime = 0;                                ///< seconds since the last check

  void LateUpdate() override;
  /// Activates the sound object exactly when sound effects are on.
  void UpdateAudio();
};
