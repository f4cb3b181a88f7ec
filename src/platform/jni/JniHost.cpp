/*
 * Calls Java classes through JNI and brings their listener reports back to the frame thread. An
 * outgoing call finds its class through the activity's loader, looks the method up by signature,
 * calls it and turns a Java exception into a logged false or empty answer. For reports, a listener
 * gets a numeric id that its Java proxy carries. A process-wide registry leads from the id to the
 * host, and the host's own map leads to the callback, which is queued. Install has to register the
 * native methods before the proxies can report.
 */
#include "platform/jni/JniHost.h"

#include <atomic>

#include "platform/host/FcmSdk.h"
#include "platform/host/HostBridge.h"
#include "platform/jni/JniFcm.h"
#include "platform/jni/JniThread.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
// Listener ids are unique in the process, so the proxies' one native method can find the bridge.
std::mutex registryMutex;
// Callers hold registryMutex while they use the map. As a function-local static it is built on
// first use, whatever the order in which globals are initialised.
std::map<std::int64_t, JniHost*>& Registry() {
  static std::map<std::int64_t, JniHost*> hosts;
  return hosts;
}
// One counter serves both listener maps and all hosts, so an id found in one map cannot also name
// a report in the other. The first id given is 1.
std::atomic<std::int64_t> nextId{1};

// Copies the characters out, because the Java string is only a local reference of the native call
// while the report is run later. A null string, or one whose characters cannot be had, reads as
// "".
std::string Read(JNIEnv* env, jstring s) {
  if (!s) return {};
  const char* chars = env->GetStringUTFChars(s, nullptr);
  std::string out = chars ? chars : "";
  if (chars) env->ReleaseStringUTFChars(s, chars);
  return out;
}

// Null when the id is not registered, as after the host's destructor has removed its entries; the
// native methods then drop the report.
JniHost* HostOf(jlong listener) {
  std::lock_guard lock(registryMutex);
  auto it = Registry().find(listener);
  return it == Registry().end() ? nullptr : it->second;
}

// Runs on the JVM thread that reports. The lookup comes first, so the strings are copied only when
// a host is there to take them.
extern "C" JNIEXPORT void JNICALL
NativeReport(JNIEnv* env, jclass, jlong listener, jstring event, jint code, jstring text) {
  if (JniHost* host = HostOf(listener)) host->Deliver(listener, Read(env, event), code, Read(env, text));
}

extern "C" JNIEXPORT void JNICALL NativeReportDownload(
    JNIEnv* env, jclass, jlong listener, jstring event, jlong totalBytes, jlong currBytes, jstring fileName,
    jstring appName) {
  if (JniHost* host = HostOf(listener))
    host->DeliverDownload(listener, Read(env, event), totalBytes, currBytes, Read(env, fileName), Read(env, appName));
}

// The parameters are all strings, so only their number varies: two texts and "V" give
// "(Ljava/lang/String;Ljava/lang/String;)V", and none gives "()V".
std::string Signature(size_t textArgs, const char* result) {
  std::string sig = "(";
  for (size_t i = 0; i < textArgs; ++i) sig += "Ljava/lang/String;";
  return sig + ")" + result;
}
} // namespace

// Without a JVM environment or an activity the references stay null, and later class lookups
// answer "no class loader" instead of failing here.
JniHost::JniHost(JavaVM* vm, jobject activity, MainThreadQueue& frameThread) : vm_(vm), frameThread_(frameThread) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  if (!env || !activity) return;
  activity_ = env->NewGlobalRef(activity);
  // java.lang classes can be found by env->FindClass from any thread. The app's own classes
  // cannot, since a natively attached thread gets the system loader, so the activity's loader is
  // fetched and kept as a global reference.
  jmethodID getClass = env->GetMethodID(env->FindClass("java/lang/Object"), "getClass", "()Ljava/lang/Class;");
  jmethodID getLoader =
      env->GetMethodID(env->FindClass("java/lang/Class"), "getClassLoader", "()Ljava/lang/ClassLoader;");
  jobject loader = env->CallObjectMethod(env->CallObjectMethod(activity, getClass), getLoader);
  if (loader) classLoader_ = env->NewGlobalRef(loader);
  if (std::string why = t.TakeException(); !why.empty()) Log::Error("host: no class loader: " + why);
}

JniHost::~JniHost() {
  {
    // The ids leave the registry first, so that new reports no longer find this host while its
    // maps are emptied.
    std::lock_guard lock(registryMutex);
    std::erase_if(Registry(), [this](const auto& entry) { return entry.second == this; });
  }
  {
    // The reports own what they reach (ads among them), which may call the JVM as they go.
    std::map<std::int64_t, Report> listeners;
    std::map<std::int64_t, DownloadReport> downloads;
    // Declared after the two local maps, so it is released before they are destroyed. The
    // callbacks' destructors then run without mutex_ held and may run code of their own.
    std::lock_guard lock(mutex_);
    listeners.swap(listeners_);
    downloads.swap(downloads_);
  }
  JniThread t(vm_);
  if (JNIEnv* env = t.env())
    for (jobject ref : {activity_, classLoader_, rewardVideo_, interstitial_, banner_})
      if (ref) env->DeleteGlobalRef(ref);
}

bool JniHost::Failed(const std::string& what, const std::string& why) {
  Log::Error("host: " + what + ": " + why);
  return false;
}

jclass JniHost::FindClass(JNIEnv* env, const std::string& name, std::string& error) {
  if (!classLoader_) {
    error = "no class loader";
    return nullptr;
  }
  jmethodID loadClass =
      env->GetMethodID(env->FindClass("java/lang/ClassLoader"), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
  // loadClass takes the dotted binary name, with "$" before a nested class, unlike the slashed
  // form used in signatures and by env->FindClass.
  jstring dotted = env->NewStringUTF(name.c_str());
  auto klass = static_cast<jclass>(env->CallObjectMethod(classLoader_, loadClass, dotted));
  // A missing class normally shows up as a ClassNotFoundException, which must not stay pending for
  // the caller's next JNI call. Its text becomes the error; the fallback message covers a null
  // answer without an exception.
  if (env->ExceptionCheck() || !klass) {
    JniThread t(vm_);
    error = t.TakeException();
    if (error.empty()) error = "class " + name + " is missing";
    return nullptr;
  }
  return klass;
}

bool JniHost::Install() {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  if (!env) return Failed("install", "this thread cannot attach to the JVM");
  std::string error;
  jclass reports = FindClass(env, kReportsClass, error);
  if (!reports) return Failed("install", error);
  // Neither function has a Java_ name the JVM could look up, so both are bound by hand. Each
  // signature has to match the C++ parameters after env and the class: J, String, I, String are
  // listener, event, code and text. The compiler cannot check this, because the pointers are cast
  // to void*.
  const JNINativeMethod methods[] = {
      {const_cast<char*>("report"), const_cast<char*>("(JLjava/lang/String;ILjava/lang/String;)V"),
       reinterpret_cast<void*>(&NativeReport)},
      {const_cast<char*>("reportDownload"),
       const_cast<char*>("(JLjava/lang/String;JJLjava/lang/String;Ljava/lang/String;)V"),
       reinterpret_cast<void*>(&NativeReportDownload)}};
  if (env->RegisterNatives(reports, methods, 2) != JNI_OK) return Failed("install", t.TakeException());
  return true;
}

// The bridge's callbacks hold a plain pointer to this host and JniFcm a reference to it, so the
// host has to outlive their use.
void JniHost::ServeCallsOf(HostBridge& bridge) {
  bridge.UseHostStatics(
      [this](const std::string& className, const std::string& method, const std::vector<std::string>& args) {
        return CallStatic(className, method, args);
      });
  bridge.UseHostFinish([this] { FinishActivity(); });
  bridge.fcm().UseHost(std::make_shared<JniFcm>(*this));
}

std::optional<std::string> JniHost::CallStatic(
    const std::string& className, const std::string& method, const std::vector<std::string>& args) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  // The comma logs the failure and then answers nullopt, which callers can tell from the "" of a
  // void method that succeeded.
  if (!env) return Failed(className + "." + method, "this thread cannot attach to the JVM"), std::nullopt;
  std::string error;
  jclass klass = FindClass(env, className, error);
  if (!klass) return Failed(className + "." + method, error), std::nullopt;
  std::vector<jvalue> values(args.size());
  // The strings are local references held in the union's object member, in the order of the
  // signature's parameters.
  for (size_t i = 0; i < args.size(); ++i) values[i].l = t.ToJava(args[i]);
  // The same name answers with a text or with nothing; a text is tried first.
  if (jmethodID textMethod =
          env->GetStaticMethodID(klass, method.c_str(), Signature(args.size(), "Ljava/lang/String;").c_str())) {
    auto result = static_cast<jstring>(env->CallStaticObjectMethodA(klass, textMethod, values.data()));
    if (std::string why = t.TakeException(); !why.empty()) return Failed(className + "." + method, why), std::nullopt;
    return t.FromJava(result);
  }
  // The failed lookup left a NoSuchMethodError pending, and the next lookup may not be made until
  // it is cleared. It is no failure yet, as the method may be void.
  env->ExceptionClear();
  jmethodID voidMethod = env->GetStaticMethodID(klass, method.c_str(), Signature(args.size(), "V").c_str());
  if (!voidMethod) return Failed(className + "." + method, t.TakeException()), std::nullopt;
  env->CallStaticVoidMethodA(klass, voidMethod, values.data());
  if (std::string why = t.TakeException(); !why.empty()) return Failed(className + "." + method, why), std::nullopt;
  return std::string();
}

bool JniHost::ShowToast(const std::string& text, float seconds) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = env ? FindClass(env, kToastClass, error) : nullptr;
  if (!klass) return Failed("toast", error);
  jmethodID show = t.Method(klass, "show", "(Landroid/app/Activity;Ljava/lang/String;I)V", true);
  if (!show) return Failed("toast", t.TakeException());
  // The Java side takes whole milliseconds: 2.5 seconds becomes 2500, and a remaining fraction is
  // cut off.
  env->CallStaticVoidMethod(klass, show, activity_, t.ToJava(text), static_cast<jint>(seconds * 1000));
  std::string why = t.TakeException();
  return why.empty() || Failed("toast", why);
}

std::optional<std::string> JniHost::ExternalStorageDirectory() {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = env ? FindClass(env, kEnvironmentClass, error) : nullptr;
  if (!klass) return Failed("external storage", error), std::nullopt;
  jmethodID get = env->GetStaticMethodID(klass, "getExternalStorageDirectory", "()Ljava/io/File;");
  if (!get) return Failed("external storage", t.TakeException()), std::nullopt;
  jobject dir = env->CallStaticObjectMethod(klass, get);
  // A null directory without an exception is also a failure, and has to be caught before its class
  // is asked for.
  if (std::string why = t.TakeException(); !why.empty() || !dir)
    return Failed("external storage", why.empty() ? "none" : why), std::nullopt;
  jmethodID path = env->GetMethodID(env->GetObjectClass(dir), "getAbsolutePath", "()Ljava/lang/String;");
  auto text = static_cast<jstring>(env->CallObjectMethod(dir, path));
  if (std::string why = t.TakeException(); !why.empty()) return Failed("external storage", why), std::nullopt;
  return t.FromJava(text);
}

template <typename Fn>
std::int64_t JniHost::AddListener(std::map<std::int64_t, Fn>& into, Fn report) {
  std::int64_t id = nextId++;
  {
    // The callback is stored before the id is published in the registry, so a report that finds
    // the host also finds its callback. The two locks are taken one after the other, not nested.
    std::lock_guard lock(mutex_);
    into[id] = std::move(report);
  }
  std::lock_guard lock(registryMutex);
  Registry()[id] = this;
  return id;
}

template <typename Fn, typename... Values>
void JniHost::Post(const std::map<std::int64_t, Fn>& from, std::int64_t listener, Values... values) {
  // Copied under the lock and queued outside it. The copy keeps alive what the callback owns, even
  // if the host drops its map before the frame thread gets to it. The entry itself stays, since
  // one listener reports many times.
  Fn report;
  {
    std::lock_guard lock(mutex_);
    auto it = from.find(listener);
    // An id that is not in this map is dropped without a log line.
    if (it == from.end()) return;
    report = it->second;
  }
  // The values are held by the queued task itself, because the reporting thread has moved on by
  // the time it runs.
  frameThread_.Post([report = std::move(report), ... values = std::move(values)] { report(values...); });
}

void JniHost::Deliver(std::int64_t listener, std::string event, int code, std::string text) {
  Post(listeners_, listener, std::move(event), code, std::move(text));
}

void JniHost::DeliverDownload(
    std::int64_t listener, std::string event, std::int64_t totalBytes, std::int64_t currBytes, std::string fileName,
    std::string appName) {
  Post(downloads_, listener, std::move(event), totalBytes, currBytes, std::move(fileName), std::move(appName));
}

template <typename Fn>
jobject JniHost::NewProxy(
    JNIEnv* env, const char* proxyClass, std::map<std::int64_t, Fn>& into, Fn report, std::string& error) {
  jclass proxy = FindClass(env, proxyClass, error);
  if (!proxy) return nullptr;
  jmethodID make = env->GetMethodID(proxy, "<init>", "(J)V");
  // Here error stays empty and the Java exception is left pending. That is why callers log
  // TakeException when error is empty.
  if (!make) return nullptr;
  // The id is registered before the Java object exists, so the proxy can report from the moment it
  // is constructed.
  return env->NewObject(proxy, make, static_cast<jlong>(AddListener(into, std::move(report))));
}

jobject JniHost::NewListener(JNIEnv* env, const char* proxyClass, Report report, std::string& error) {
  return NewProxy(env, proxyClass, listeners_, std::move(report), error);
}

jobject JniHost::NewDownloadListener(JNIEnv* env, const char* proxyClass, DownloadReport report, std::string& error) {
  return NewProxy(env, proxyClass, downloads_, std::move(report), error);
}

bool JniHost::CallVoid(jobject target, const char* method, const char* what) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  // A null target is the ordinary case of showing an ad before one was loaded.
  if (!env || !target) return Failed(what, "there is none");
  jmethodID m = env->GetMethodID(env->GetObjectClass(target), method, "()V");
  if (!m) return Failed(what, t.TakeException());
  env->CallVoidMethod(target, m);
  std::string why = t.TakeException();
  return why.empty() || Failed(what, why);
}

bool JniHost::LoadRewardVideo(const std::string& posId, bool muted, Report onReport) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass ad = env ? FindClass(env, kRewardVideoClass, error) : nullptr;
  jobject listener = ad ? NewListener(env, kRewardProxyClass, std::move(onReport), error) : nullptr;
  if (!listener) return Failed("rewarded video", error.empty() ? t.TakeException() : error);
  jmethodID make = t.Method(
      ad, "<init>", "(Landroid/content/Context;Ljava/lang/String;Lcom/qq/e/ads/rewardvideo/RewardVideoADListener;Z)V");
  // The constructor's last argument is the opposite of muted: muted true passes false.
  jobject video =
      make ? env->NewObject(ad, make, activity_, t.ToJava(posId), listener, static_cast<jboolean>(!muted)) : nullptr;
  if (!video) return Failed("rewarded video", t.TakeException());
  // The earlier video is let go only once a new one exists, so a failed construction leaves it
  // showable.
  if (rewardVideo_) env->DeleteGlobalRef(rewardVideo_);
  rewardVideo_ = env->NewGlobalRef(video);
  return CallVoid(rewardVideo_, "loadAD", "rewarded video");
}

bool JniHost::ShowRewardVideo() { return CallVoid(rewardVideo_, "showAD", "rewarded video"); }

bool JniHost::LoadInterstitial(const std::string& posId, bool muted, Report onReport) {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass ad = env ? FindClass(env, kInterstitialClass, error) : nullptr;
  jobject listener = ad ? NewListener(env, kInterstitialProxyClass, std::move(onReport), error) : nullptr;
  if (!listener) return Failed("interstitial", error.empty() ? t.TakeException() : error);
  jmethodID make = t.Method(
      ad, "<init>",
      "(Landroid/app/Activity;Ljava/lang/String;Lcom/qq/e/ads/interstitial2/UnifiedInterstitialADListener;)V");
  jobject inter = make ? env->NewObject(ad, make, activity_, t.ToJava(posId), listener) : nullptr;
  if (!inter) return Failed("interstitial", t.TakeException());
  if (jmethodID setMuted = env->GetMethodID(ad, "setVideoMuted", "(Z)V"))
    env->CallVoidMethod(inter, setMuted, static_cast<jboolean>(muted));
  // Covers both a missing setVideoMuted and one that threw. Returning here keeps the earlier
  // interstitial.
  if (std::string why = t.TakeException(); !why.empty()) return Failed("interstitial", why);
  if (interstitial_) env->DeleteGlobalRef(interstitial_);
  interstitial_ = env->NewGlobalRef(inter);
  return CallVoid(interstitial_, "loadAD", "interstitial");
}

bool JniHost::ShowInterstitial() { return CallVoid(interstitial_, "show", "interstitial"); }

bool JniHost::LoadBanner(const std::string& posId, int width, int height, Report onReport) {
  // Closed before anything new is tried, because banner_ can hold only one view. Unlike the other
  // two kinds, a load that then fails does not bring the earlier ad back.
  if (banner_) CloseBanner();
  JniThread t(vm_);
  JNIEnv* env = t.env();
  std::string error;
  jclass ad = env ? FindClass(env, kBannerClass, error) : nullptr;
  jclass views = ad ? FindClass(env, kAdViewsClass, error) : nullptr;
  jobject listener = views ? NewListener(env, kBannerProxyClass, std::move(onReport), error) : nullptr;
  if (!listener) return Failed("banner", error.empty() ? t.TakeException() : error);
  jmethodID make = t.Method(
      ad, "<init>", "(Landroid/app/Activity;Ljava/lang/String;Lcom/qq/e/ads/banner2/UnifiedBannerADListener;)V");
  jobject view = make ? env->NewObject(ad, make, activity_, t.ToJava(posId), listener) : nullptr;
  if (!view) return Failed("banner", t.TakeException());
  jmethodID place = t.Method(views, "place", "(Landroid/app/Activity;Landroid/view/View;II)V", true);
  if (!place) return Failed("banner", t.TakeException());
  // The view goes over the game before its ad is loaded. banner_ is set only after this has
  // worked, so a banner that could not be placed is not counted by HasBanner.
  env->CallStaticVoidMethod(views, place, activity_, view, static_cast<jint>(width), static_cast<jint>(height));
  if (std::string why = t.TakeException(); !why.empty()) return Failed("banner", why);
  banner_ = env->NewGlobalRef(view);
  return CallVoid(banner_, "loadAD", "banner");
}

bool JniHost::CloseBanner() {
  JniThread t(vm_);
  JNIEnv* env = t.env();
  if (!env || !banner_) return Failed("banner", "none is over the game");
  std::string error;
  jclass views = FindClass(env, kAdViewsClass, error);
  if (!views) return Failed("banner", error);
  jmethodID remove = t.Method(views, "remove", "(Landroid/app/Activity;Landroid/view/View;)V", true);
  if (remove) env->CallStaticVoidMethod(views, remove, activity_, banner_);
  // Taken before destroy is called, because a pending exception would forbid that call. It is
  // logged at the end, so a failed removal still destroys the view and clears banner_.
  std::string why = t.TakeException();
  bool destroyed = CallVoid(banner_, "destroy", "banner");
  env->DeleteGlobalRef(banner_);
  banner_ = nullptr;
  return (why.empty() || Failed("banner", why)) && destroyed;
}

bool JniHost::FinishActivity() { return CallVoid(activity_, "finish", "activity finish"); }

} // namespace platform
