/*
 * Queues callbacks under one mutex and runs them in posting order.
 */
#include "platform/time/MainThreadQueue.h"

namespace platform {

void MainThreadQueue::Post(std::function<void()> work) {
  std::lock_guard lock(mutex_);
  pending_.push_back(std::move(work));
}

void MainThreadQueue::Drain() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(mutex_);
    batch.swap(pending_);
  }
  // Runs unlocked, so work may Post more, left for the next Drain.
  for (auto& work : batch) work();
}

} // namespace platform
