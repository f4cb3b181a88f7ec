#pragma once
#include <jni.h>

#include <string>

namespace platform {

/// The calling thread's JNI environment: attached to the JVM for this scope when it was not,
/// with a frame of local references freed at the end of it.
class JniThread {
public:
  explicit JniThread(JavaVM* vm);
  ~JniThread();
  JniThread(const JniThread&) = delete;
  JniThread& operator=(const JniThread&) = delete;

  /// Null when the thread could not be attached.
  JNIEnv* env() const { return env_; }

  jstring ToJava(const std::string& text) const;
  std::string FromJava(jstring text) const;
  /// A method taking the activity (or a context) as the platform declares it; where the platform's
  /// classes are absent (a JVM off the device) the same method taking any object. Null when neither is there.
  jmethodID Method(jclass klass, const char* name, std::string signature, bool isStatic = false) const;
  /// Calls `name` on `target` and drops what it answers (a builder's setter answers the
  /// builder); the exception it raised, as TakeException gives it, or "".
  template <typename... Values>
  std::string CallSetter(jobject target, const char* name, const std::string& signature, Values... values) const {
    jmethodID m = env_->GetMethodID(env_->GetObjectClass(target), name, signature.c_str());
    if (m) env_->DeleteLocalRef(env_->CallObjectMethod(target, m, values...));
    return TakeException();
  }
  /// The pending Java exception as "class: message", cleared; "" when there is none.
  std::string TakeException() const;

private:
  JavaVM* vm_;
  JNIEnv* env_ = nullptr;
  bool attached_ = false;
};

} // namespace platform
