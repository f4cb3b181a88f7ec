#include "platform/log/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <mutex>

namespace platform {
namespace {

// Keeps the bare text of each line; decoration is the console's business only.
// base_sink's mutex also orders lines written from several threads.
class CaptureSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
  void Start() {
    std::lock_guard lock(mutex_);
    lines_.clear();
    capturing_ = true;
  }
  void Stop() {
    std::lock_guard lock(mutex_);
    capturing_ = false;
  }
  void Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex_);
    return lines_;
  }
  bool Contains(std::string_view line) {
    std::lock_guard lock(mutex_);
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
  }

protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    if (capturing_) lines_.emplace_back(msg.payload.data(), msg.payload.size());
  }
  void flush_() override {}

private:
  bool capturing_ = false;
  std::vector<std::string> lines_;
};

struct State {
  std::atomic<bool> enabled{true};
  std::shared_ptr<CaptureSink> capture = std::make_shared<CaptureSink>();
  std::shared_ptr<spdlog::logger> logger;

  State() {
    auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
    console->set_pattern("%H:%M:%S.%e %^%l%$ %v");
    // Not registered with spdlog's global registry: nobody else can replace or drop it.
    logger = std::make_shared<spdlog::logger>("trickfall", spdlog::sinks_init_list{console, capture});
    logger->set_level(spdlog::level::info);
    logger->flush_on(spdlog::level::err);
  }
};

// Never destroyed, so lines from threads still running at exit stay safe.
State& Instance() {
  static State* state = new State;
  return *state;
}

void Write(spdlog::level::level_enum level, std::string_view line, bool always = false) {
  State& state = Instance();
  if (!always && !state.enabled.load(std::memory_order_relaxed)) return;
  // The string_view overload writes the text as is: braces in a line are not a format.
  state.logger->log(level, spdlog::string_view_t(line.data(), line.size()));
}

} // namespace

void Log::Info(std::string_view line) { Write(spdlog::level::info, line); }

void Log::Error(std::string_view line) { Write(spdlog::level::err, line); }

void Log::UserError(std::string_view line) { Write(spdlog::level::err, line, true); }

void Log::SetEnabled(bool enabled) { Instance().enabled.store(enabled); }

bool Log::enabled() { return Instance().enabled.load(); }

void Log::StartCapture() { Instance().capture->Start(); }

void Log::StopCapture() { Instance().capture->Stop(); }

std::vector<std::string> Log::Captured() { return Instance().capture->Lines(); }

void Log::ClearCaptured() { Instance().capture->Clear(); }

bool Log::WasWritten(std::string_view line) { return Instance().capture->Contains(line); }

} // namespace platform
