#pragma once
#include "platform/object/Component.h"
#include "platform/render/ParticleSystem.h"

/// The goal: one object for the whole game, moved into each level. Reaching it wins.
class Target : public platform::Component {
  TF_COMPONENT(Target)
public:
  platform::Ref<platform::ParticleSystem> ps; ///< celebration played when reached
  bool isOver = false;                        ///< fired in this level

  /// Ready for a new level; a win still waiting for its second belonged to the old one.
  void ResetTarget() {
    isOver = false;
    CancelInvoke();
  }
  /// Stops input at once, celebrates, and ends the level as won a second later.
  void TriggerWin();
  void PlayEffect();
  void CallWinLogic();
};
