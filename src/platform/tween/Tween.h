#pragma once
#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"

namespace platform {

class TweenState;

/// A checked handle to a tween made by `Tweens`. Once the tween is killed, completed with
/// auto-kill, or its target is destroyed, the handle reads as inactive and every call does nothing.
///
///   Tween t = Tweens::MoveTo(obj, {2, 0, 0}, 1.0f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
class Tween {
public:
  Tween() = default;
  explicit Tween(std::weak_ptr<TweenState> state) : state_(std::move(state)) {}

  Tween& SetEase(Ease ease);
  /// `count` loops (-1 endless) of the given type.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetDelay(float seconds);
  /// Reads the duration as a speed in units per second of the tweened value.
  Tween& SetSpeedBased(bool speedBased = true);
  /// Off: a completed tween stays so it can be restarted.
  Tween& SetAutoKill(bool autoKill);
  Tween& OnComplete(std::function<void()> callback);

  /// Stops the tween; with `complete` it first jumps to the end and runs the callback.
  void Kill(bool complete = false);
  void Pause();
  void Play();
  void TogglePause();
  /// Rewinds to the start value captured when it first ran and plays again.
  void Restart(bool includeDelay = true);
  /// Jumps to the end and runs the callback (no effect on endless loops).
  void Complete();
  bool IsPlaying() const;
  bool IsActive() const;
  bool IsComplete() const;
  explicit operator bool() const { return IsActive(); }

private:
  std::shared_ptr<TweenState> Live() const;
  std::weak_ptr<TweenState> state_;
};

} // namespace platform
