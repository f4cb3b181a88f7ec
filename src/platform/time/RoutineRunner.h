#pragma once
#include <cstdint>
#include <vector>

#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {

class GameObject;
class Component;

/// Resumes routines when their waits are over; a routine stops with its object or component.
class RoutineRunner {
public:
  RoutineId Start(Routine routine, GameObject& owner, Component* starter);
  void Stop(RoutineId id);
  /// Stops the routines owned by `owner` (deactivated or destroyed).
  void StopOwnedBy(const GameObject& owner);
  void StopStartedBy(const Component& starter);
  /// Resumes routines waiting for time, frames or a condition.
  void Resume(double now, std::int64_t frame);
  /// Resumes routines waiting for the end of the frame.
  void ResumeEndOfFrame();
  int count() const { return static_cast<int>(slots_.size()); }

private:
  struct Slot {
    RoutineId id;
    Ref<GameObject> owner;
    const GameObject* ownerKey;
    const Component* starter;
    Ref<Component> starterRef;
    Routine routine;
    bool stopped = false;
  };
  static bool Due(Slot& s, bool endOfFrame, double now, std::int64_t frame);
  void ResumeWhere(bool endOfFrame, double now, std::int64_t frame);
  std::vector<Slot> slots_;
  RoutineId nextId_ = 1;
};

} // namespace platform
