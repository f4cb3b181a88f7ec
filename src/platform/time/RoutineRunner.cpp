/*
 * Keeps the suspended routines in the order they were started and resumes those whose wait is
 * over. The stop methods only mark slots; ResumeWhere, shared by both passes, skips marked slots
 * and erases them at its end. This lets a routine stop itself or others while the pass is walking
 * the list by index.
 */
#include "platform/time/RoutineRunner.h"

#include <algorithm>

#include "platform/object/Component.h"
#include "platform/object/GameObject.h"

namespace platform {
namespace {
// Frame times are sums of float steps; a wait that ends "now" must not slip a frame.
constexpr double kEpsilon = 1e-6;
} // namespace

RoutineId RoutineRunner::Start(Routine routine, GameObject& owner, Component* starter) {
  // A routine runs up to its first wait as soon as it is called, so one that never waits is
  // already done here. Ids count up from 1, which leaves 0 to mean "not started".
  if (routine.done() || !owner.activeInHierarchy() || owner.destroyed()) return 0;
  RoutineId id = nextId_++;
  slots_.push_back({id, Ref<GameObject>(&owner), &owner, starter, Ref<Component>(starter), std::move(routine), false});
  return id;
}

void RoutineRunner::Stop(RoutineId id) {
  for (auto& s : slots_)
    if (s.id == id) s.stopped = true;
}

void RoutineRunner::StopOwnedBy(const GameObject& owner) {
  for (auto& s : slots_)
    if (s.ownerKey == &owner) s.stopped = true;
}

void RoutineRunner::StopStartedBy(const Component& starter) {
  for (auto& s : slots_)
    if (s.starter == &starter) s.stopped = true;
}

void RoutineRunner::Resume(double now, std::int64_t frame) { ResumeWhere(false, now, frame); }

void RoutineRunner::ResumeEndOfFrame() { ResumeWhere(true, 0, 0); }

bool RoutineRunner::Due(Slot& s, bool endOfFrame, double now, std::int64_t frame) {
  RoutineWait& w = s.routine.wait();
  // The end-of-frame pass returns here, so the zeros that ResumeEndOfFrame passes are not read.
  if (endOfFrame) return w.kind == RoutineWait::Kind::EndOfFrame;
  switch (w.kind) {
    case RoutineWait::Kind::Seconds: return now + kEpsilon >= w.until;
    case RoutineWait::Kind::Frames: return frame >= w.frame;
    case RoutineWait::Kind::Until: return !w.ready || w.ready();
    case RoutineWait::Kind::None: return true;
    case RoutineWait::Kind::EndOfFrame: return false;
  }
  return false;
}

void RoutineRunner::ResumeWhere(bool endOfFrame, double now, std::int64_t frame) {
  // Routines started during this pass already ran up to their first wait.
  size_t count = slots_.size();
  for (size_t i = 0; i < count; ++i) {
    Slot& s = slots_[i];
    if (s.stopped) continue;
    GameObject* owner = s.owner.Get();
    if (!owner || !owner->activeInHierarchy() || (s.starter && !s.starterRef)) {
      s.stopped = true;
      continue;
    }
    if (!Due(s, endOfFrame, now, frame)) continue;
    RoutineId id = s.id;
    s.routine.Resume();
    // Resuming may have started routines and reallocated the list.
    Slot& after = slots_[i];
    // The final suspend keeps a finished coroutine's frame in place, so done() can still be asked.
    if (after.id == id && after.routine.done()) after.stopped = true;
  }
  std::erase_if(slots_, [](const Slot& s) { return s.stopped; });
}

} // namespace platform
