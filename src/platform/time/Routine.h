#pragma once
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace platform {

using RoutineId = std::uint64_t;

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { None, Seconds, Frames, EndOfFrame, Until };
  Kind kind = Kind::None;      ///< the kind of wait
  double until = 0;            ///< game time to resume at (Seconds)
  std::int64_t frame = 0;      ///< frame number to resume at (Frames)
  std::function<bool()> ready; ///< condition to resume on (Until)
};

/// A coroutine run by the runtime: `co_await WaitSeconds{1.5f};` and so on.
class Routine {
public:
  struct promise_type {
    RoutineWait wait;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept {
    if (this != &o) {
      Reset();
      handle_ = o.handle_;
      o.handle_ = {};
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Reset(); }

  bool done() const { return !handle_ || handle_.done(); }
  RoutineWait& wait() { return handle_.promise().wait; }
  void Resume() { handle_.resume(); }

private:
  void Reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

/// Base of the awaitables: records the wait in the routine's promise.
struct RoutineAwaiter {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) { h.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

/// Waits `seconds` of game time.
RoutineAwaiter WaitSeconds(float seconds);
/// Waits `count` frames (resumes at the routine stage of a later frame).
RoutineAwaiter WaitFrames(int count = 1);
/// Waits for the end of the current frame, after rendering.
RoutineAwaiter WaitEndOfFrame();
/// Waits until `condition` holds, checked once per frame. Pass a named callable: GCC 12
/// destroys the temporaries of a co_await expression twice, which breaks captured handles.
RoutineAwaiter WaitUntil(std::function<bool()> condition);

} // namespace platform
