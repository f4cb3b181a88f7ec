/*
 * Builds the awaiters that a routine co_awaits. Each carries a filled-in wait, which await_suspend
 * moves into the routine's promise for RoutineRunner to test.
 */
#include "platform/time/Routine.h"

#include "platform/runtime/Runtime.h"

namespace platform {

RoutineAwaiter WaitSeconds(float seconds) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::Seconds;
  a.wait.until = Runtime::Current().time() + seconds;
  return a;
}

RoutineAwaiter WaitFrames(int count) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::Frames;
  // Counts below 1 become 1: called in frame 10, WaitFrames(0) resumes in frame 11.
  a.wait.frame = Runtime::Current().frameCount() + (count < 1 ? 1 : count);
  return a;
}

RoutineAwaiter WaitEndOfFrame() {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::EndOfFrame;
  return a;
}

RoutineAwaiter WaitUntil(std::function<bool()> condition) {
  RoutineAwaiter a;
  a.wait.kind = RoutineWait::Kind::Until;
  a.wait.ready = std::move(condition);
  return a;
}

} // namespace platform
