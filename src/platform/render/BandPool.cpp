/*
 * Splits a job between the calling thread and waiting workers. Run publishes the job and a new
 * round number under the mutex, wakes the workers, does band 0 itself and then blocks until the
 * running count is zero.
 */
#include "platform/render/BandPool.h"

namespace platform {

BandPool::BandPool(int threads) {
  // Band 0 is the caller's, so thread 0 takes band 1.
  for (int i = 0; i < threads; ++i) threads_.emplace_back([this, i] { Work(i + 1); });
}

BandPool::~BandPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

void BandPool::Run(const std::function<void(int band)>& job) {
  if (threads_.empty()) return job(0);
  {
    std::lock_guard lock(mutex_);
    job_ = &job;
    running_ = static_cast<int>(threads_.size());
    ++round_;
  }
  wake_.notify_all();
  job(0);
  std::unique_lock lock(mutex_);
  done_.wait(lock, [this] { return running_ == 0; });
  job_ = nullptr;
}

void BandPool::Work(int band) {
  std::uint64_t seen = 0;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [&] { return stopping_ || round_ != seen; });
    if (stopping_) return;
    seen = round_;
    // Usable after unlocking, since Run waits for this worker's countdown before clearing `job_`.
    const std::function<void(int)>& job = *job_;
    lock.unlock();
    job(band);
    lock.lock();
    if (--running_ == 0) done_.notify_one();
  }
}

} // namespace platform
