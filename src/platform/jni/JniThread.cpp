/*
 * Borrows or creates a JNI environment for the calling thread and offers helpers that work through
 * it. The constructor attaches the thread if needed and opens a frame of local references, and the
 * destructor undoes both in reverse order. The helpers use the environment without testing it, so
 * a caller checks env() first. A failed Java call or lookup can leave an exception pending, which
 * TakeException turns into text.
 */
#include "platform/jni/JniThread.h"

namespace platform {
namespace {
constexpr jint kLocalRefs = 64;
} // namespace

JniThread::JniThread(JavaVM* vm) : vm_(vm) {
  if (!vm_) return;
  void* env = nullptr;
  jint got = vm_->GetEnv(&env, JNI_VERSION_1_6);
  if (got == JNI_EDETACHED) {
    if (vm_->AttachCurrentThread(&env, nullptr) != JNI_OK) return;
    // Remembered so that the destructor detaches only a thread attached here; one that was already
    // attached stays so.
    attached_ = true;
  } else if (got != JNI_OK) {
    return;
  }
  env_ = static_cast<JNIEnv*>(env);
  if (env_->PushLocalFrame(kLocalRefs) != JNI_OK) env_->ExceptionClear();
}

JniThread::~JniThread() {
  if (!env_) return;
  env_->PopLocalFrame(nullptr);
  if (attached_) vm_->DetachCurrentThread();
}

// The string is a local reference in this scope's frame, so it must not be used after this object
// is gone.
jstring JniThread::ToJava(const std::string& text) const { return env_->NewStringUTF(text.c_str()); }

std::string JniThread::FromJava(jstring text) const {
  if (!text) return {};
  const char* chars = env_->GetStringUTFChars(text, nullptr);
  if (!chars) return {};
  std::string out(chars);
  env_->ReleaseStringUTFChars(text, chars);
  return out;
}

jmethodID JniThread::Method(jclass klass, const char* name, std::string signature, bool isStatic) const {
  auto find = [&](const std::string& sig) {
    jmethodID m =
        isStatic ? env_->GetStaticMethodID(klass, name, sig.c_str()) : env_->GetMethodID(klass, name, sig.c_str());
    // A failed lookup raises a Java error, which has to be cleared before the second lookup may
    // run.
    if (!m) env_->ExceptionClear();
    return m;
  };
  if (jmethodID m = find(signature)) return m;
  // For example "(Landroid/app/Activity;)V" becomes "(Ljava/lang/Object;)V". The loop ends because
  // the replacement contains neither searched name.
  for (const char* platformType : {"Landroid/app/Activity;", "Landroid/content/Context;"})
    for (auto at = signature.find(platformType); at != std::string::npos; at = signature.find(platformType))
      signature.replace(at, std::string(platformType).size(), "Ljava/lang/Object;");
  // Not cleared: the caller names the missing method from the pending error.
  return isStatic ? env_->GetStaticMethodID(klass, name, signature.c_str())
                  : env_->GetMethodID(klass, name, signature.c_str());
}

std::string JniThread::TakeException() const {
  jthrowable thrown = env_->ExceptionOccurred();
  if (!thrown) return {};
  // Cleared before the lookups below, since JNI allows few calls while an exception is pending;
  // `thrown` still refers to the object.
  env_->ExceptionClear();
  jclass throwable = env_->FindClass("java/lang/Throwable");
  jclass klass = env_->FindClass("java/lang/Class");
  jmethodID getClass = env_->GetMethodID(env_->FindClass("java/lang/Object"), "getClass", "()Ljava/lang/Class;");
  jmethodID getName = env_->GetMethodID(klass, "getName", "()Ljava/lang/String;");
  jmethodID getMessage = env_->GetMethodID(throwable, "getMessage", "()Ljava/lang/String;");
  std::string name =
      FromJava(static_cast<jstring>(env_->CallObjectMethod(env_->CallObjectMethod(thrown, getClass), getName)));
  std::string message = FromJava(static_cast<jstring>(env_->CallObjectMethod(thrown, getMessage)));
  env_->ExceptionClear(); // a failure while describing it must not leave another pending
  return message.empty() ? name : name + ": " + message;
}

} // namespace platform
