#pragma once
// Private to its folder: only the sources beside it include it.
#include <functional>

#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/TweenTrack.h"

namespace platform {

/// One running tween: timing, loops and life; the Tweens service steps it.
class TweenState {
public:
  /// `target` null: the tween belongs to no object and only ends when it completes or is killed.
  TweenState(Object* target, TweenTrack track, float duration);

  Ease ease = Ease::OutQuad;             ///< curve of every loop
  int loops = 1;                         ///< loops to play; -1 endless
  LoopType loopType = LoopType::Restart; ///< what each new loop does
  float delay = 0;                       ///< seconds before the first loop (and after a restart)
  bool speedBased = false;               ///< the duration is a speed in units per second
  bool autoKill = true;                  ///< killed when complete
  std::function<void()> onComplete;      ///< runs once the last loop ends

  void Step(float dt);
  void Kill() { killed_ = true; }
  void Pause() { playing_ = false; }
  void Play() { playing_ = true; }
  void TogglePause() { playing_ = !playing_; }
  /// Rewinds to the captured start and plays again.
  void Restart(bool includeDelay);
  /// Jumps to the end of the last loop and runs the callback; endless tweens ignore it.
  void Complete();
  /// Not killed and, if it has a target, the target still exists.
  bool alive() const { return !killed_ && (!hasTarget_ || target_.Get()); }
  bool playing() const { return alive() && playing_ && !complete_; }
  bool complete() const { return complete_; }

private:
  void Start();
  void Finish();
  void Apply();
  float FinalProgress() const;

  Ref<Object> target_;
  bool hasTarget_;
  TweenTrack track_;
  float duration_;
  float runDuration_ = 0;
  float delayLeft_ = 0;
  float elapsed_ = 0;
  int loop_ = 0;
  bool started_ = false;
  bool delayArmed_ = false;
  bool playing_ = true;
  bool complete_ = false;
  bool killed_ = false;
};

} // namespace platform
