#pragma once
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

/// Spins this object endlessly about z: `dir` turns every `dur` seconds, clockwise for positive dir.
class EventRotation : public platform::Component {
  TF_COMPONENT(EventRotation)
public:
  float dur = 3;           ///< seconds per loop
  int dir = 1;             ///< turns per loop; the sign chooses the sense
  platform::Tween tweener; ///< the spin

  void Start() override;
  void Stop() { tweener.Pause(); }
  void ReStart() { tweener.Play(); }
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
