#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "platform/runtime/Service.h"

namespace platform {

struct TimerState;

/// A call waiting in `Timers`: tells whether it is still pending and can cancel it.
class TimerHandle {
public:
  TimerHandle() = default;
  explicit TimerHandle(std::weak_ptr<TimerState> state) : state_(std::move(state)) {}
  /// The call has neither run nor been cancelled.
  bool IsPending() const;
  void Cancel();

private:
  std::weak_ptr<TimerState> state_;
};

/// Calls back after a number of seconds of game time, at the tween stage of the frame. Whoever
/// arms a timer cancels it before what the callback touches goes away.
class Timers final : public Service {
public:
  void StepTweens(float dt) override;
  /// `callback` after `seconds`; an inactive handle when there is no runtime.
  static TimerHandle After(float seconds, std::function<void()> callback);
  static Timers* Instance();

private:
  std::vector<std::shared_ptr<TimerState>> timers_;
};

} // namespace platform
