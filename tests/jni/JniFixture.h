// The game's half of the Android host, across a real JNI boundary: a JVM started in this
// process with small Java classes standing in for the host application and the SDKs.
#pragma once
#include <gtest/gtest.h>
#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/host/AdListener.h"
#include "platform/host/AdSlot.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniThread.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/time/MainThreadQueue.h"

namespace jnitest {
using platform::JniHost;
using platform::JniThread;

/// The JVM of the test process, started once with our and the stand-ins' classes.
inline JavaVM* Vm() {
  // A process can hold only one JVM, so all tests share this one. The static runs the lambda once,
  // and a failed start stays null for every later caller.
  static JavaVM* vm = [] {
    std::string classPath = std::string("-Djava.class.path=") + TRICKFALL_JNI_CLASSES;
    // The options point into classPath, which therefore has to live until the JVM is created. -Xrs
    // makes the JVM use fewer operating system signals, leaving them to the test process.
    JavaVMOption options[] = {{const_cast<char*>(classPath.c_str()), nullptr}, {const_cast<char*>("-Xrs"), nullptr}};
    // JNI_FALSE makes the start fail on an option the JVM does not know, instead of ignoring it.
    JavaVMInitArgs args{JNI_VERSION_1_8, 2, options, JNI_FALSE};
    JavaVM* made = nullptr;
    JNIEnv* env = nullptr;
    if (JNI_CreateJavaVM(&made, reinterpret_cast<void**>(&env), &args) != JNI_OK) return static_cast<JavaVM*>(nullptr);
    return made;
  }();
  return vm;
}

/// A headless run of the game as on the device.
inline platform::RuntimeOptions AndroidRun() {
  platform::RuntimeOptions options;
  options.headless = true;
  options.platform = "android";
  options.settingsFile = ":memory:";
  return options;
}

// Sees only lines of the current test, because TearDown clears the capture.
inline bool Logged(const std::string& part) {
  for (const std::string& line : platform::Log::Captured())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Gives each test a new activity object with a JniHost installed on it. The JVM and its loaded
// classes live on, so static Java fields keep their values from one test to the next; a test that
// depends on one should set it first.
class JniBridge : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_NE(Vm(), nullptr) << "no JVM";
    platform::Log::SetEnabled(true);
    platform::Log::StartCapture();
    // A JNIEnv belongs to one thread, so each helper gets its own through a JniThread instead of
    // keeping one in the fixture.
    JniThread t(Vm());
    jclass activityClass = t.env()->FindClass("com/tovu/trickfall/GameActivity");
    ASSERT_NE(activityClass, nullptr);
    jobject activity = t.env()->NewObject(activityClass, t.env()->GetMethodID(activityClass, "<init>", "()V"));
    host = std::make_unique<JniHost>(Vm(), activity, frameThread);
    ASSERT_TRUE(host->Install());
  }
  void TearDown() override {
    // The host goes first, while the log is still captured. This also runs when SetUp stopped
    // early, and then host is simply null.
    host.reset();
    platform::Log::StopCapture();
    platform::Log::ClearCaptured();
  }
  // The class name is written with slashes, and the field must be a static String, since JNI looks
  // it up by name and type together.
  std::string StaticText(const char* className, const char* field) {
    JniThread t(Vm());
    jclass klass = t.env()->FindClass(className);
    return t.FromJava(static_cast<jstring>(
        t.env()->GetStaticObjectField(klass, t.env()->GetStaticFieldID(klass, field, "Ljava/lang/String;"))));
  }

  void SetStaticText(const char* className, const char* field, const char* value) {
    JniThread t(Vm());
    jclass klass = t.env()->FindClass(className);
    t.env()->SetStaticObjectField(
        klass, t.env()->GetStaticFieldID(klass, field, "Ljava/lang/String;"), t.ToJava(value));
  }
  int StaticInt(const char* className, const char* field) {
    JniThread t(Vm());
    jclass klass = t.env()->FindClass(className);
    return t.env()->GetStaticIntField(klass, t.env()->GetStaticFieldID(klass, field, "I"));
  }
  // Z is JNI's signature for a boolean.
  bool StaticFlag(const char* className, const char* field) {
    JniThread t(Vm());
    jclass klass = t.env()->FindClass(className);
    return t.env()->GetStaticBooleanField(klass, t.env()->GetStaticFieldID(klass, field, "Z"));
  }

  // Declared before host, and so destroyed after it, because the host is built with this queue.
  platform::MainThreadQueue frameThread;
  std::unique_ptr<JniHost> host;
};

/// Writes down what an ad reports.
struct AdLog final : platform::AdListener {
  // One text for each report in order of arrival, so a test can compare the whole sequence at
  // once.
  std::vector<std::string> events;
  void OnAdLoaded() override { events.push_back("loaded"); }
  void OnAdShown() override { events.push_back("shown"); }
  void OnAdExposured() override { events.push_back("exposured"); }
  void OnVideoCached() override { events.push_back("cached"); }
  // Keeps the code alone, so code 3 reads "error 3".
  void OnError(const platform::AdError& e) override { events.push_back("error " + std::to_string(e.code)); }
  void OnRewarded(bool verified, int amount, const std::string& name) override {
    // The flag is written as a number: a verified reward of 5 coins reads "rewarded 1 5 coins".
    events.push_back("rewarded " + std::to_string(verified) + " " + std::to_string(amount) + " " + name);
  }
  void OnAdClosed() override { events.push_back("closed"); }
};

// Fields other than these two keep the defaults of AdSlot.
inline platform::AdSlot Slot(platform::AdKind kind, const std::string& placementId) {
  platform::AdSlot slot;
  slot.kind = kind;
  slot.placementId = placementId;
  return slot;
}

} // namespace jnitest
