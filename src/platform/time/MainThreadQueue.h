#pragma once
#include <functional>
#include <mutex>
#include <vector>

namespace platform {

/// Hands work from other threads to the frame thread; drained after input polling.
class MainThreadQueue {
public:
  /// Safe from any thread.
  void Post(std::function<void()> work);
  /// Runs everything posted so far, on the calling (main) thread.
  void Drain();

private:
  std::mutex mutex_;
  std::vector<std::function<void()>> pending_;
};

} // namespace platform
