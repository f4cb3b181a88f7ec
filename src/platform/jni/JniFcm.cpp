/*
 * Drives an anti-addiction SDK written in Java through JNI. Start builds the configuration with
 * the SDK's builder, makes a Java proxy for the listener and passes both to the service, which is
 * then kept for SetDebug and Destroy. HasLaunchActivity likewise keeps the activity that
 * ExitLaunchActivity later ends. Both kept objects are global references, since JNI's local ones
 * do not outlive the native call or the thread's attachment. Failures, Java exceptions among them,
 * are reported through the host's Failed.
 */
#include "platform/jni/JniFcm.h"

#include <string>

#include "platform/host/FcmListener.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniThread.h"

namespace platform {
namespace {
// The return type of the builder's setters. JNI looks a method up by its full signature, so the
// argument part "F" becomes "(F)" followed by this type.
constexpr const char* kBuilderType = "Lcom/m3839/fcm/sdk/HykbFcmSDKConfig$Builder;";

constexpr auto Failed = &JniHost::Failed;
// Copies the strings into a new java.util.ArrayList and returns a local reference to it.
jobject NewStringList(JNIEnv* env, const HostList& items) {
  jclass listClass = env->FindClass("java/util/ArrayList");
  jobject list = env->NewObject(listClass, env->GetMethodID(listClass, "<init>", "()V"));
  jmethodID add = env->GetMethodID(listClass, "add", "(Ljava/lang/Object;)Z");
  for (const std::string& item : items) env->CallBooleanMethod(list, add, env->NewStringUTF(item.c_str()));
  return list;
}

/// One call of the builder; the exception it raised, or "".
template <typename... Values>
std::string Apply(const JniThread& t, jobject builder, const char* name, const char* args, Values... values) {
  return t.CallSetter(builder, name, std::string("(") + args + ")" + kBuilderType, values...);
}
} // namespace

JniFcm::JniFcm(JniHost& host) : host_(host), vm_(host.vm()) {}

// Deleting a global reference needs a JNIEnv for the current thread, so the destructor gets its
// own JniThread.
JniFcm::~JniFcm() {
  JniThread t(vm_);
  if (JNIEnv* env = t.env())
    for (jobject ref : {service_, launchActivity_})
      if (ref) env->DeleteGlobalRef(ref);
}

// Returns the finished configuration, or null once the failure has been reported. It uses the
// caller's JniThread because the result is a local reference, valid only on that thread while it
// is attached. Play times go in as jdouble although the setters take a Java float, since C's
// variadic calls promote float to double. A list missing from the configuration is passed as null,
// not as an empty list. The setters all run, left to right, before the loop looks at their errors,
// and the first error found is the one reported.
jobject JniFcm::Build(const JniThread& t, const FcmConfig& config) {
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = host_.FindClass(env, kBuilderClass, error);
  if (!klass) return Failed("anti-addiction configuration", error), nullptr;
  jobject b = env->NewObject(klass, env->GetMethodID(klass, "<init>", "()V"));
  if (!b) return Failed("anti-addiction configuration", t.TakeException()), nullptr;
  // In the builder's order.
  for (const std::string& why :
       {Apply(t, b, "setNormalPlayTime", "F", static_cast<jdouble>(config.normalPlayTime)),
        Apply(t, b, "setHolidayPlayTime", "F", static_cast<jdouble>(config.holidayPlayTime)),
        Apply(t, b, "setNightStartTime", "Ljava/lang/String;", t.ToJava(config.nightStartTime)),
        Apply(t, b, "setNightEndTime", "Ljava/lang/String;", t.ToJava(config.nightEndTime)),
        Apply(t, b, "setDefaultPassword", "Ljava/lang/String;", t.ToJava(config.defaultPassword)),
        Apply(t, b, "setContact", "Ljava/lang/String;", t.ToJava(config.contact)),
        Apply(t, b, "setHolidayList", "Ljava/util/List;",
              config.holidayList ? NewStringList(env, *config.holidayList) : nullptr),
        Apply(t, b, "setWorkdayList", "Ljava/util/List;",
              config.workdayList ? NewStringList(env, *config.workdayList) : nullptr)})
    if (!why.empty()) return Failed("anti-addiction configuration", why), nullptr;
  // The builder class is looked up by name, but the method must return exactly this configuration
  // type or the lookup gives null.
  jmethodID build = env->GetMethodID(klass, "build", "()Lcom/m3839/fcm/sdk/HykbFcmSDKConfig;");
  jobject built = build ? env->CallObjectMethod(b, build) : nullptr;
  if (!built) return Failed("anti-addiction configuration", t.TakeException()), nullptr;
  return built;
}

bool JniFcm::Start(const FcmConfig& config, std::shared_ptr<FcmListener> listener) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  if (!env) return Failed("anti-addiction", "this thread cannot attach to the JVM");
  jobject built = Build(t, config);
  std::string error;
  jclass serviceClass = built ? host_.FindClass(env, kServiceClass, error) : nullptr;
  // When `built` is null, Build has already reported why, so only a missing service class is
  // reported here.
  if (!serviceClass) return built && Failed("anti-addiction", error);
  jmethodID getInstance = env->GetStaticMethodID(serviceClass, "getInstance", "()Lcom/m3839/fcm/sdk/HykbFcmSDK;");
  jobject service = getInstance ? env->CallStaticObjectMethod(serviceClass, getInstance) : nullptr;
  if (!service) return Failed("anti-addiction", t.TakeException());
  // The callback shares ownership of the listener, keeping it alive as long as the proxy holds the
  // callback. The event's name is not used, as onFcm takes just the code and text.
  auto report = [listener](const std::string&, int code, const std::string& text) {
    if (listener) listener->onFcm(code, text);
  };
  jobject proxy = host_.NewListener(env, kProxyClass, report, error);
  // An empty `error` means that the reason has to be taken from the pending Java exception.
  if (!proxy) return Failed("anti-addiction", error.empty() ? t.TakeException() : error);
  jmethodID init = t.Method(
      serviceClass, "initSDK",
      "(Landroid/app/Activity;Lcom/m3839/fcm/sdk/HykbFcmSDKConfig;Lcom/m3839/fcm/sdk/IHykbFcmListener;)V");
  if (!init) return Failed("anti-addiction", t.TakeException());
  env->CallVoidMethod(service, init, host_.activity(), built, proxy);
  // JNI does not turn a Java exception into a C++ one: it stays pending and has to be asked for
  // after the call.
  if (std::string why = t.TakeException(); !why.empty()) return Failed("anti-addiction", why);
  // Reached only when initSDK raised nothing, so a failed Start leaves the earlier service in
  // place. The old reference is deleted first, as overwriting it would leak it.
  if (service_) env->DeleteGlobalRef(service_);
  service_ = env->NewGlobalRef(service);
  return true;
}

void JniFcm::SetDebug(bool debug) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  if (!env || !service_) return (void)Failed("anti-addiction debug", "the service is not started");
  jmethodID setDebug = env->GetMethodID(env->GetObjectClass(service_), "setDebug", "(Z)V");
  if (setDebug) env->CallVoidMethod(service_, setDebug, static_cast<jboolean>(debug));
  // Also covers a missing setDebug, because a failed GetMethodID leaves an exception pending.
  if (std::string why = t.TakeException(); !why.empty()) Failed("anti-addiction debug", why);
}

void JniFcm::Destroy() { host_.CallVoid(service_, "destroy", "anti-addiction destroy"); }

// Reads the SDK's static field afresh on each call and keeps what it finds, so a true answer is
// what gives ExitLaunchActivity its object. An empty field gives false without a failure report.
bool JniFcm::HasLaunchActivity() {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = env ? host_.FindClass(env, kLaunchActivityClass, error) : nullptr;
  if (!klass) return Failed("launch activity", error);
  jfieldID field = env->GetStaticFieldID(klass, "launchActivity", "Lcom/m3839/fcm/sdk/LaunchActivity;");
  jobject launch = field ? env->GetStaticObjectField(klass, field) : nullptr;
  // Tells a failed lookup, which leaves an exception, from a field that is merely null.
  if (std::string why = t.TakeException(); !why.empty()) return Failed("launch activity", why);
  if (launchActivity_) env->DeleteGlobalRef(launchActivity_);
  launchActivity_ = launch ? env->NewGlobalRef(launch) : nullptr;
  return launchActivity_ != nullptr;
}

void JniFcm::ExitLaunchActivity() {
  host_.CallVoid(launchActivity_, "exit", "launch activity");
  JniThread t(vm_);
  if (launchActivity_ && t.env()) t.env()->DeleteGlobalRef(launchActivity_);
  // Cleared so that neither the destructor nor the next HasLaunchActivity deletes the same
  // reference again.
  launchActivity_ = nullptr;
}

} // namespace platform
