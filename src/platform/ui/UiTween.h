#pragma once
// Private to its folder: only the sources beside it include it.
#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"

namespace platform {

/// Base of the configured panel tweens: plays from its start to its end value (forward) or back,
/// after `delay`, over `duration` seconds of game time, eased by a named curve.
class UiTween : public Component {
  TF_COMPONENT(UiTween)
public:
  float duration = 0.3f;     ///< seconds for the whole way
  float delay = 0;           ///< seconds before each play starts moving
  Ease ease = Ease::OutQuad; ///< curve (Linear, OutQuad, InOutBack…)
  VoidEvent onFinished;      ///< run when a play reaches its end

  void PlayForward();
  void PlayReverse();
  /// Jumps to the start value and stops.
  void ResetToBeginning();
  bool isPlaying() const { return playing_; }
  /// How far along the way from start to end, 0..1.
  float factor() const { return factor_; }
  void Update() override;

protected:
  /// Shows the value at this eased position (0 start, 1 end).
  virtual void Apply(float eased) = 0;

private:
  void Play(bool forward);
  float factor_ = 0;
  float waited_ = 0;
  bool forward_ = true;
  bool playing_ = false;
};

} // namespace platform
