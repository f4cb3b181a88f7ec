/*
 * Moves a component through its life cycle and passes delayed calls and routines to the current
 * Runtime. Activate and Deactivate make the transitions, while the awoken, started and live flags
 * keep a repeated call from running a hook twice.
 */
#include "platform/object/Component.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/RoutineRunner.h"
#include "platform/time/Scheduler.h"

namespace platform {

const TypeInfo& Component::StaticType() {
  static const TypeInfo info{"Component", nullptr, nullptr, {}, {}, {}, {}};
  return info;
}

Component::~Component() {
  if (updateSlot >= 0 && Runtime::HasCurrent()) Runtime::Current().UnregisterEnabled(*this);
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Off an active scene object only the flag changes; a later Activate reads it.
  if (!gameObject_ || !gameObject_->scene() || !gameObject_->activeInHierarchy()) return;
  if (enabled) Activate();
  else Deactivate();
}

bool Component::isActiveAndEnabled() const { return live_; }

void Component::Activate() {
  if (destroyed()) return;
  if (!awoken_) {
    // Set before the hook, so an Activate called from within Awake does not run it again.
    awoken_ = true;
    Awake();
    // Awake may destroy this component or switch its object off, and then OnEnable must not
    // follow.
    if (destroyed() || !gameObject_->activeInHierarchy()) return;
  }
  // A disabled component still gets its Awake above, but goes no further until enabled.
  if (!enabled_ || live_) return;
  live_ = true;
  Runtime& rt = Runtime::Current();
  rt.RegisterEnabled(*this);
  OnEnable();
  if (!started_) rt.QueueStart(*this);
}

void Component::Deactivate() {
  if (!live_) return;
  live_ = false;
  Runtime::Current().UnregisterEnabled(*this);
  OnDisable();
}

void Component::RunStart() {
  // The component may have been disabled since it was queued; Start then waits for the next
  // Activate to queue it again.
  if (started_ || !live_) return;
  started_ = true;
  Start();
}

void Component::Invoke(std::string_view op, float seconds) {
  Runtime& rt = Runtime::Current();
  // The scheduler takes an absolute time: 2.5 seconds asked for at game time 10 falls due at 12.5.
  rt.scheduler().Schedule(*this, op, rt.time() + seconds);
}

void Component::CancelInvoke() { Runtime::Current().scheduler().Cancel(*this); }

void Component::CancelInvoke(std::string_view op) { Runtime::Current().scheduler().Cancel(*this, op); }

bool Component::IsInvoking(std::string_view op) const { return Runtime::Current().scheduler().IsPending(*this, op); }

RoutineId Component::StartRoutine(Routine routine) {
  return Runtime::Current().routines().Start(std::move(routine), *gameObject_, this);
}

void Component::StopRoutine(RoutineId id) { Runtime::Current().routines().Stop(id); }

void Component::StopAllRoutines() { Runtime::Current().routines().StopStartedBy(*this); }

} // namespace platform
