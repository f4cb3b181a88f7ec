#pragma once
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

/// Threads kept for drawing one frame in bands side by side: the caller draws the first band,
/// each thread one more, and `Run` returns when all are done.
class BandPool {
public:
  /// `threads` besides the caller's; 0 draws every frame on the caller alone.
  explicit BandPool(int threads);
  ~BandPool();
  BandPool(const BandPool&) = delete;
  BandPool& operator=(const BandPool&) = delete;

  /// How many bands `Run` hands out.
  int bands() const { return static_cast<int>(threads_.size()) + 1; }
  /// Calls `job(band)` once for each band in [0, bands()), on all the threads at once.
  void Run(const std::function<void(int band)>& job);

private:
  void Work(int band);

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  const std::function<void(int)>* job_ = nullptr;
  std::uint64_t round_ = 0; ///< counts the calls of `Run`, so a thread takes each job once
  int running_ = 0;         ///< threads still in the current job
  bool stopping_ = false;
  std::vector<std::thread> threads_; ///< last: they start once the rest exists
};

} // namespace platform
