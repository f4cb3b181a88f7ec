#pragma once
// Private to its folder: only the sources beside it include it.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace platform {

/// A thread of its own that makes reports at their due time, in due order (equal times in the
/// order asked). Reports still waiting when it is destroyed are dropped.
class ReportThread {
public:
  ReportThread();
  ~ReportThread();
  ReportThread(const ReportThread&) = delete;
  ReportThread& operator=(const ReportThread&) = delete;

  /// Runs `report` on this thread `delay` from now. Safe from any thread.
  void After(std::chrono::milliseconds delay, std::function<void()> report);
  /// Waits until no report is due or running (reports asked for by reports included);
  /// false when that did not happen within `timeout`.
  bool WaitIdle(std::chrono::milliseconds timeout);

private:
  using Clock = std::chrono::steady_clock;
  void Run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  bool running_ = false; ///< a report is being made
  std::map<std::pair<Clock::time_point, std::uint64_t>, std::function<void()>> due_;
  std::uint64_t asked_ = 0;
  bool stopping_ = false;
  std::thread thread_; ///< last: starts after the queue exists, joins before it goes
};

} // namespace platform
