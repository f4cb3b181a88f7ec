/*
 * Runs callbacks on one worker thread: callers add them to a map ordered by due time and then by a
 * running number, and the worker sleeps until the first is due. One mutex guards the map and the
 * flags.
 */
#include "platform/host/ReportThread.h"

namespace platform {

ReportThread::ReportThread() : thread_([this] { Run(); }) {}

ReportThread::~ReportThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void ReportThread::After(std::chrono::milliseconds delay, std::function<void()> report) {
  {
    std::lock_guard lock(mutex_);
    due_.emplace(std::make_pair(Clock::now() + delay, asked_++), std::move(report));
  }
  wake_.notify_all();
}

bool ReportThread::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, timeout, [this] { return stopping_ || (due_.empty() && !running_); });
}

void ReportThread::Run() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (due_.empty()) {
      idle_.notify_all();
      wake_.wait(lock);
      continue;
    }
    auto first = due_.begin();
    if (first->first.first > Clock::now()) {
      // An earlier report may be added during this sleep, so the loop looks up the first entry
      // again after each wake.
      wake_.wait_until(lock, first->first.first);
      continue;
    }
    // Moved out before the erase, which destroys the map's entry.
    std::function<void()> report = std::move(first->second);
    due_.erase(first);
    // Reports may ask for more reports, so the queue is free while one runs.
    running_ = true;
    lock.unlock();
    report();
    lock.lock();
    running_ = false;
  }
  idle_.notify_all();
}

} // namespace platform
