/*
 * Counts timers down once per step and runs the callbacks whose time is up. The service owns the
 * states and handles hold weak references, so an emptied callback and a dropped state both read as
 * not pending.
 */
#include "platform/time/Timers.h"

#include "platform/runtime/Runtime.h"

namespace platform {

struct TimerState {
  float left = 0;                 ///< seconds still to wait
  std::function<void()> callback; ///< emptied once run or cancelled
};

bool TimerHandle::IsPending() const {
  auto s = state_.lock();
  return s && s->callback;
}

void TimerHandle::Cancel() {
  if (auto s = state_.lock()) s->callback = nullptr;
}

Timers* Timers::Instance() { return Runtime::HasCurrent() ? Runtime::Current().GetService<Timers>() : nullptr; }

TimerHandle Timers::After(float seconds, std::function<void()> callback) {
  Timers* self = Instance();
  if (!self || !callback) return {};
  auto state = std::make_shared<TimerState>(TimerState{seconds, std::move(callback)});
  self->timers_.push_back(state);
  return TimerHandle(state);
}

void Timers::StepTweens(float dt) {
  // Calls made by callbacks during this pass start counting next frame.
  std::vector<std::shared_ptr<TimerState>> due;
  for (const auto& t : timers_) {
    if (!t->callback) continue;
    t->left -= dt;
    if (t->left <= 1e-6f) due.push_back(t);
  }
  std::erase_if(timers_, [](const auto& t) { return !t->callback || t->left <= 1e-6f; });
  for (const auto& t : due) {
    // Taken out before the call, so the handle reads as not pending inside its own callback. One
    // cancelled by an earlier callback of this pass is empty and skipped.
    std::function<void()> call = std::move(t->callback);
    t->callback = nullptr;
    if (call) call();
  }
}

} // namespace platform
