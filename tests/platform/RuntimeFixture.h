#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/runtime/Runtime.h"

/// A headless runtime on the project's data folder, with a private settings file.
class RuntimeFixture : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("trickfall-test-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
    platform::Log::SetEnabled(true);
    platform::RuntimeOptions o;
    o.headless = true;
    o.settingsFile = (dir_ / "settings.db").string();
    Configure(o);
    rt = std::make_unique<platform::Runtime>(o);
  }
  void TearDown() override {
    rt.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  /// Lets a fixture change the options before the runtime starts.
  virtual void Configure(platform::RuntimeOptions&) {}
  platform::Scene& scene() { return rt->scene(); }
  /// Runs `n` frames of 1/30 s.
  void Frames(int n) { rt->Run(n, 1.0f / 30.0f); }

  std::filesystem::path dir_;
  std::unique_ptr<platform::Runtime> rt;
};
