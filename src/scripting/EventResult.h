#pragma once
#include "platform/object/Component.h"
#include "scripting/ELoseType.h"

/// Ends the level from level script: a win or a loss, the first outcome only.
class EventResult : public platform::Component {
  TF_COMPONENT(EventResult)
public:
  ELoseType loseType = ELoseType::River; ///< chooses the lose sound
  float winDelay = 1;                    ///< seconds from a win to the result screen
  float loseDelay = 3;                   ///< seconds from a loss to the result screen

  /// Stops play at once and opens the result screen after the delay; ignored unless the game runs.
  void Result(bool result);
  void Win();
  void Lose();
  void PlayLoseSound();
  /// Spawns the lose effect where the player is and takes the player away.
  void LoseEffect();
};
