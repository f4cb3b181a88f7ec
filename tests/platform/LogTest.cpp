/*
 * Checks that the log's capture keeps lines exactly, in order and across threads, and that a
 * disabled log captures nothing. The log's state is static and shared by all the tests, so the
 * fixture starts capture before each one and restores the state after it.
 */
#include "platform/log/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

using platform::Log;

namespace {

class LogTest : public ::testing::Test {
protected:
  void SetUp() override { Log::StartCapture(); }
  void TearDown() override {
    // Turned on again here because a test may end, or fail, with the log disabled, which would
    // silence the tests after it.
    Log::SetEnabled(true);
    Log::StopCapture();
    Log::ClearCaptured();
  }
};

TEST_F(LogTest, CaptureKeepsExactLinesInOrder) {
  // Braces and percent signs must reach the log as text, not as a format.
  Log::Info("level {0} loaded");
  Log::Error("missing %s: {}");
  Log::Info("");
  EXPECT_EQ(Log::Captured(), (std::vector<std::string>{"level {0} loaded", "missing %s: {}", ""}));
  EXPECT_TRUE(Log::WasWritten("missing %s: {}"));
  // A prefix of a written line does not count: WasWritten matches whole lines.
  EXPECT_FALSE(Log::WasWritten("missing %s"));

  Log::ClearCaptured();
  Log::Info("after clear");
  EXPECT_EQ(Log::Captured(), std::vector<std::string>{"after clear"});
}

TEST_F(LogTest, DisabledLogCapturesNothing) {
  Log::SetEnabled(false);
  EXPECT_FALSE(Log::enabled());
  Log::Info("hidden info");
  Log::Error("hidden error");
  EXPECT_TRUE(Log::Captured().empty());

  Log::SetEnabled(true);
  Log::Info("shown");
  EXPECT_EQ(Log::Captured(), std::vector<std::string>{"shown"});
}

TEST_F(LogTest, LinesFromOtherThreadsArriveWholeAndInEachThreadsOrder) {
  constexpr int kThreads = 4, kLines = 100;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([t] {
      for (int i = 0; i < kLines; ++i) Log::Info(std::to_string(t) + ":" + std::to_string(i));
    });
  }
  for (auto& thread : threads) thread.join();

  std::vector<std::string> lines = Log::Captured();
  ASSERT_EQ(lines.size(), size_t{kThreads * kLines});
  // next[t] is the number expected from thread t. Lines of different threads may mix freely, but
  // "2:17" must follow "2:16", so a lost, torn or swapped line fails.
  std::vector<int> next(kThreads, 0);
  for (const std::string& line : lines) {
    int t = std::stoi(line.substr(0, line.find(':')));
    ASSERT_EQ(line, std::to_string(t) + ":" + std::to_string(next[t]));
    ++next[t];
  }
}

} // namespace
