/*
 * Loads and shows Pangle ads through the SDK's Java classes. A load builds a slot description,
 * hands it to the SDK's loader with a listener proxy and waits for that proxy's report. On
 * OnAdLoaded the Java ad is fetched from the proxy and kept until it is shown, and only then does
 * the game's listener hear of it. Showing goes through the ad itself or through a native ad
 * manager, depending on the kind. The network caches the loader and the manager as global
 * references shared by its ads, and the ads keep the network alive.
 */
#include "platform/jni/JniPangleNetwork.h"

#include "platform/host/AdDownloadListener.h"
#include "platform/host/AdListener.h"
#include "platform/jni/JniAdNetwork.h"
#include "platform/jni/JniHost.h"
#include "platform/jni/JniThread.h"
#include "platform/log/Log.h"

namespace platform {
namespace {
using Net = JniPangleNetwork;

bool Failed(const std::string& what, const std::string& why) { return JniHost::Failed("pangle " + what, why); }

/// Calls a void method of `target`; false (logged) when it is missing or throws.
template <typename... Values>
bool Call(const JniThread& t, jobject target, const char* name, const std::string& signature, Values... values) {
  JNIEnv* env = t.env();
  jmethodID m = t.Method(env->GetObjectClass(target), name, signature);
  if (m) env->CallVoidMethod(target, m, values...);
  // One check serves both failures: a missing method leaves m null with its exception pending, and
  // a call that threw leaves its own.
  std::string why = t.TakeException();
  return why.empty() || Failed(name, why);
}

/// One call of the slot builder; the exception it raised, or "".
template <typename... Values>
std::string Apply(const JniThread& t, jobject builder, const char* name, const char* args, Values... values) {
  // Each setter returns the builder, and the return type is part of a JNI signature, so args "II"
  // becomes "(II)" followed by kBuilderType.
  return t.CallSetter(builder, name, std::string("(") + args + ")" + Net::kBuilderType, values...);
}

/// A fresh builder's slot, its settings in the order the SDK's guide gives for the kind.
jobject BuildSlot(JniHost& host, const JniThread& t, const AdSlot& slot) {
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = host.FindClass(env, Net::kSlotBuilderClass, error);
  if (!klass) return Failed("ad slot", error), nullptr;
  jobject b = env->NewObject(klass, env->GetMethodID(klass, "<init>", "()V"));
  if (!b) return Failed("ad slot", t.TakeException()), nullptr;
  // Made once here because all three kinds start with the same code id.
  jstring codeId = t.ToJava(slot.placementId);
  auto deepLink = static_cast<jboolean>(slot.supportDeepLink);
  auto imageWidth = static_cast<jint>(slot.imageWidth), imageHeight = static_cast<jint>(slot.imageHeight);
  // A braced list is evaluated from left to right, so the setters run in the order they are
  // written. All of them run even when an early one fails; the results are looked at afterwards.
  std::vector<std::string> failures;
  switch (slot.kind) {
    case AdKind::RewardedVideo:
      failures = {
          Apply(t, b, "setCodeId", "Ljava/lang/String;", codeId),
          Apply(t, b, "setSupportDeepLink", "Z", deepLink),
          Apply(t, b, "setImageAcceptedSize", "II", imageWidth, imageHeight),
          Apply(t, b, "setRewardName", "Ljava/lang/String;", t.ToJava(slot.rewardName)),
          Apply(t, b, "setRewardAmount", "I", static_cast<jint>(slot.rewardAmount)),
          Apply(t, b, "setUserID", "Ljava/lang/String;", t.ToJava(slot.userId)),
          Apply(t, b, "setMediaExtra", "Ljava/lang/String;", t.ToJava(slot.mediaExtra)),
          Apply(t, b, "setOrientation", "I", static_cast<jint>(slot.orientation))};
      break;
    case AdKind::Interstitial:
      // The size is cast to jdouble although the signature says F: a float passed through C
      // variable arguments travels as a double, and JNI's variadic calls read it as one.
      failures = {
          Apply(t, b, "setCodeId", "Ljava/lang/String;", codeId),
          Apply(t, b, "setExpressViewAcceptedSize", "FF", static_cast<jdouble>(slot.width),
                static_cast<jdouble>(slot.height)),
          Apply(t, b, "setSupportDeepLink", "Z", deepLink),
          Apply(t, b, "setAdCount", "I", static_cast<jint>(slot.adCount)),
          Apply(t, b, "setImageAcceptedSize", "II", imageWidth, imageHeight)};
      break;
    case AdKind::Banner:
      failures = {
          Apply(t, b, "setCodeId", "Ljava/lang/String;", codeId), Apply(t, b, "setSupportDeepLink", "Z", deepLink),
          Apply(t, b, "setImageAcceptedSize", "II", imageWidth, imageHeight),
          Apply(t, b, "setNativeAdType", "I", static_cast<jint>(Net::kNativeBanner)),
          Apply(t, b, "setAdCount", "I", static_cast<jint>(slot.adCount))};
      break;
  }
  // The first failing setter in call order is the one logged. A slot with a setting missing is not
  // built at all.
  for (const std::string& why : failures)
    if (!why.empty()) return Failed("ad slot", why), nullptr;
  jmethodID build = env->GetMethodID(klass, "build", (std::string("()") + Net::kSlotType).c_str());
  jobject built = build ? env->CallObjectMethod(b, build) : nullptr;
  if (!built) return Failed("ad slot", t.TakeException()), nullptr;
  return built;
}

void DeliverDownload(
    AdDownloadListener& l, const std::string& event, std::int64_t totalBytes, std::int64_t currBytes,
    const std::string& fileName, const std::string& appName) {
  // The names must match exactly, case included. OnDownloadFinished leaves out currBytes, and
  // OnInstalled leaves out both sizes. A name outside this list is only logged.
  if (event == "OnIdle") l.OnIdle();
  else if (event == "OnDownloadActive") l.OnDownloadActive(totalBytes, currBytes, fileName, appName);
  else if (event == "OnDownloadPaused") l.OnDownloadPaused(totalBytes, currBytes, fileName, appName);
  else if (event == "OnDownloadFailed") l.OnDownloadFailed(totalBytes, currBytes, fileName, appName);
  else if (event == "OnDownloadFinished") l.OnDownloadFinished(totalBytes, fileName, appName);
  else if (event == "OnInstalled") l.OnInstalled(fileName, appName);
  else Log::Info("host: download report " + event);
}

/// One Pangle ad over the bridge. Its reports keep it alive: the adapter lets go of a loading ad
/// and of a shown one.
class PangleAd final : public Ad, public std::enable_shared_from_this<PangleAd> {
public:
  // vm_ is read through the member network_, not the parameter, which has been moved from by then.
  // This relies on network_ being declared before vm_.
  PangleAd(std::shared_ptr<Net> network, AdSlot slot)
      : network_(std::move(network)), vm_(network_->host().vm()), slot_(std::move(slot)) {}
  /// Through the JVM alone: a report still queued may outlive the bridge.
  ~PangleAd() override {
    JniThread t(vm_);
    if (JNIEnv* env = t.env())
      for (jobject ref : {loadProxy_, ad_})
        if (ref) env->DeleteGlobalRef(ref);
  }
  PangleAd(const PangleAd&) = delete;
  PangleAd& operator=(const PangleAd&) = delete;

  const AdSlot& slot() const override { return slot_; }
  void SetListener(std::shared_ptr<AdListener> listener) override { listener_ = std::move(listener); }
  void SetDownloadListener(std::shared_ptr<AdDownloadListener> listener) override { downloads_ = std::move(listener); }
  void SetVideoMuted(bool muted) override { slot_.videoMuted = muted; }
  void Load() override {
    // A load that cannot start is reported from inside this call, not through the frame queue, so
    // the listener must be ready to be called before Load returns.
    if (!StartLoad()) Report("OnError", -1, "the host cannot load this ad");
  }
  void Show() override {
    // Also reported before Show returns. It covers an ad that was not loaded, or a full-screen one
    // that has already been shown.
    if (!ShowLoaded()) Report("OnError", -1, "the host cannot show this ad");
  }
  /// Full-screen ads close themselves; the banner is the host manager's to take down.
  void Close() override {}

private:
  /// The interaction and download reports go to the listener set when they arrive.
  JniHost::Report Reports() {
    // shared_from_this needs the ad to be owned by a shared_ptr, as Create makes it. The captured
    // pointer is what keeps the ad alive while the SDK may still report.
    return [self = shared_from_this()](const std::string& event, int code, const std::string& text) {
      self->Report(event, code, text);
    };
  }

  void Report(const std::string& event, int code, const std::string& text) { ReportTo(listener_, event, code, text); }

  void ReportTo(
      const std::shared_ptr<AdListener>& listener, const std::string& event, int code, const std::string& text) {
    if (listener) JniAdNetwork::Deliver(*listener, slot_, event, code, text);
  }

  /// The load's reports go to the listener it was started with.
  JniHost::Report LoadReports() {
    // The listener is captured now, so replacing it with SetListener during the load does not
    // redirect this load's answer.
    return
        [self = shared_from_this(), listener = listener_](const std::string& event, int code, const std::string& text) {
          // The ad is taken before the listener is told, so the listener may call Show from within
          // its OnAdLoaded. If taking it fails, the listener gets OnError in place of OnAdLoaded.
          if (event == "OnAdLoaded" && !self->TakeLoaded())
            return self->ReportTo(listener, "OnError", -1, "the loaded ad did not reach the game");
          self->ReportTo(listener, event, code, text);
        };
  }

  jobject NewDownloadProxy(const JniThread& t, std::string& error) {
    auto report =
        [self = shared_from_this()](
            const std::string& event, std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
            const std::string& appName) {
          // Looked up on arrival, so a download listener set after the proxy was made still gets
          // the reports; without one they are dropped.
          if (self->downloads_) DeliverDownload(*self->downloads_, event, totalBytes, currBytes, fileName, appName);
        };
    return network_->host().NewDownloadListener(t.env(), Net::kDownloadProxyClass, report, error);
  }

  bool StartLoad() {
    JniHost& host = network_->host();
    JniThread t(host.vm());
    JNIEnv* env = t.env();
    if (!env) return Failed("load", "this thread cannot attach to the JVM");
    jobject loader = network_->AdNative(t);
    jobject adSlot = loader ? BuildSlot(host, t, slot_) : nullptr;
    // AdNative and BuildSlot have logged their own reasons, so nothing is added here.
    if (!adSlot) return false;
    std::string error;
    jobject proxy = host.NewListener(env, Net::kLoadProxyClass, LoadReports(), error);
    if (!proxy) return Failed("load", error.empty() ? t.TakeException() : error);
    // Kept before the load is started, because the answer comes after this call's local references
    // are gone, and TakeLoaded needs the proxy to reach the ad.
    Keep(env, loadProxy_, proxy);
    // The method and the listener type below are chosen by the same tests and have to stay paired:
    // the signature is made from both, and a mismatch finds no method. Banners take the last
    // branch and load as native ads.
    const char* method =
        slot_.kind == AdKind::RewardedVideo ? "loadRewardVideoAd"
        : slot_.kind == AdKind::Interstitial
            ? "loadInteractionExpressAd"
            : "loadNativeAd";
    const char* listener =
        slot_.kind == AdKind::RewardedVideo ? Net::kRewardVideoListenerType
        : slot_.kind == AdKind::Interstitial
            ? Net::kExpressListenerType
            : Net::kNativeListenerType;
    return Call(t, loader, method, std::string("(") + Net::kSlotType + listener + ")V", adSlot, proxy);
  }

  /// Holds the ad the load brought; a rewarded video gets its interaction and download listeners.
  bool TakeLoaded() {
    JniThread t(network_->host().vm());
    JNIEnv* env = t.env();
    if (!env || !loadProxy_) return Failed("load", "the load's listener is gone");
    // The loaded ad does not travel with the report, which carries only texts and a number; the
    // proxy holds it and gives it out as a plain Object.
    jmethodID get = env->GetMethodID(env->GetObjectClass(loadProxy_), "loaded", "()Ljava/lang/Object;");
    jobject loaded = get ? env->CallObjectMethod(loadProxy_, get) : nullptr;
    // The exception is taken in either case, but a null ad decides the failure.
    if (std::string why = t.TakeException(); !loaded) return Failed("load", why.empty() ? "the SDK gave no ad" : why);
    Keep(env, ad_, loaded);
    // The proxy has done its work once ad_ has its own global reference. Clearing it means one
    // load hands over its ad once.
    Keep(env, loadProxy_, nullptr);
    // An interstitial gets its listeners only when it is shown, and a banner gets none from here.
    if (slot_.kind != AdKind::RewardedVideo) return true;
    std::string error;
    jobject interaction = network_->host().NewListener(env, Net::kRewardProxyClass, Reports(), error);
    jobject downloads = interaction ? NewDownloadProxy(t, error) : nullptr;
    if (!downloads) return Failed("rewarded video", error.empty() ? t.TakeException() : error);
    // The download listener is set only if the interaction listener was accepted. If either call
    // fails, the load is reported as an error.
    return Call(t, ad_, "setRewardAdInteractionListener", std::string("(") + Net::kRewardInteractionType + ")V",
                interaction) &&
           Call(t, ad_, "setDownloadListener", std::string("(") + Net::kDownloadListenerType + ")V", downloads);
  }

  bool ShowLoaded() {
    JniThread t(network_->host().vm());
    JNIEnv* env = t.env();
    if (!env || !ad_) return Failed("show", "no ad is loaded");
    jobject activity = network_->host().activity();
    // Release runs only after a successful call, so a failed show keeps the ad for another try.
    // After a successful one ad_ is null, and a second Show reports an error until a new ad is
    // loaded.
    if (slot_.kind == AdKind::RewardedVideo)
      return Call(t, ad_, "showRewardVideoAd", "(Landroid/app/Activity;)V", activity) && Release(env);
    jobject manager = network_->NativeAdManager(t);
    if (!manager) return false;
    // A banner's reference is kept after showing, unlike that of the full-screen kinds; it is
    // freed by the next load or the destructor.
    if (slot_.kind == AdKind::Banner)
      return Call(
          t, manager, "showNativeBannerAd", std::string("(Landroid/app/Activity;") + Net::kNativeAdType + ")V",
          activity, ad_);
    std::string error;
    jobject interaction = network_->host().NewListener(env, Net::kExpressProxyClass, Reports(), error);
    jobject downloads = interaction ? NewDownloadProxy(t, error) : nullptr;
    if (!downloads) return Failed("express interstitial", error.empty() ? t.TakeException() : error);
    // The steps stop at the first failure. The download listener is set first so that it is in
    // place when the ad appears, and the ad is released last because the manager call still needs
    // it.
    return Call(t, ad_, "setDownloadListener", std::string("(") + Net::kDownloadListenerType + ")V", downloads) &&
           Call(t, manager, "showExpressInterstitialAd",
                std::string("(Landroid/app/Activity;") + Net::kExpressAdType + Net::kExpressInteractionType + ")V",
                activity, ad_, interaction) &&
           Release(env);
  }

  /// A full-screen ad is the SDK's once shown: the reports keep this object, not the Java one.
  bool Release(JNIEnv* env) {
    Keep(env, ad_, nullptr);
    return true;
  }

  static void Keep(JNIEnv* env, jobject& ref, jobject value) {
    // The old reference is deleted before the new one is made, so value must not be the reference
    // held in ref. Callers pass a fresh local reference or null.
    if (ref) env->DeleteGlobalRef(ref);
    ref = value ? env->NewGlobalRef(value) : nullptr;
  }

  // Keeps the network and its cached references for as long as the ad. It does not keep the
  // JniHost, which the network only refers to, so loading and showing need a living host.
  std::shared_ptr<Net> network_;
  JavaVM* vm_;
  AdSlot slot_;
  std::shared_ptr<AdListener> listener_;
  std::shared_ptr<AdDownloadListener> downloads_;
  jobject loadProxy_ = nullptr; ///< global reference, until the load has answered
  jobject ad_ = nullptr;        ///< global reference to the SDK's loaded ad
};

} // namespace

// vm_ is copied out so that the destructor can free its references without touching the host.
JniPangleNetwork::JniPangleNetwork(JniHost& host) : host_(host), vm_(host.vm()) {}

// Ads hold the network, so this runs after the last of them is gone, which may be after the bridge
// itself has been destroyed.
JniPangleNetwork::~JniPangleNetwork() {
  JniThread t(vm_);
  if (JNIEnv* env = t.env())
    for (jobject ref : {adNative_, manager_})
      if (ref) env->DeleteGlobalRef(ref);
}

// Makes no Java call and succeeds for any id, so an SDK that is absent shows up only at the first
// load, when AdNative fails.
bool JniPangleNetwork::Init(const std::string& appId) {
  Log::Info("host: pangle ads for app " + appId + " (the host application starts the SDK)");
  return true;
}

// The network must itself be owned by a shared_ptr, since the ad takes a share of it.
std::shared_ptr<Ad> JniPangleNetwork::Create(const AdSlot& slot) {
  return std::make_shared<PangleAd>(shared_from_this(), slot);
}

// Gives a local reference, so callers that cache the object have to make a global one. A null
// answer without an exception is logged as "none".
jobject JniPangleNetwork::StaticObject(
    const JniThread& t, const char* className, const char* method, const char* signature, const char* what) {
  JNIEnv* env = t.env();
  std::string error;
  jclass klass = host_.FindClass(env, className, error);
  if (!klass) return Failed(what, error), nullptr;
  jmethodID get = env->GetStaticMethodID(klass, method, signature);
  jobject got = get ? env->CallStaticObjectMethod(klass, get) : nullptr;
  if (std::string why = t.TakeException(); !got) return Failed(what, why.empty() ? "none" : why), nullptr;
  return got;
}

// The answer is the cached global reference, which the caller must not delete. Only a success is
// cached, so a later load tries again after a failure.
jobject JniPangleNetwork::AdNative(const JniThread& t) {
  if (adNative_) return adNative_;
  jobject manager =
      StaticObject(t, kSdkClass, "getAdManager", "()Lcom/bytedance/sdk/openadsdk/TTAdManager;", "ad loader");
  if (!manager) return nullptr;
  JNIEnv* env = t.env();
  jmethodID create = t.Method(
      env->GetObjectClass(manager), "createAdNative",
      "(Landroid/content/Context;)Lcom/bytedance/sdk/openadsdk/TTAdNative;");
  // The activity serves as the Context the signature asks for.
  jobject loader = create ? env->CallObjectMethod(manager, create, host_.activity()) : nullptr;
  if (std::string why = t.TakeException(); !loader) return Failed("ad loader", why.empty() ? "none" : why), nullptr;
  adNative_ = env->NewGlobalRef(loader);
  return adNative_;
}

jobject JniPangleNetwork::NativeAdManager(const JniThread& t) {
  if (manager_) return manager_;
  jobject manager = StaticObject(
      t, kNativeAdManagerClass, "getNativeAdManager", "()Lcom/bytedance/android/NativeAdManager;", "native ad manager");
  if (manager) manager_ = t.env()->NewGlobalRef(manager);
  // Still null when the lookup failed, which StaticObject has logged; the next show then tries
  // again.
  return manager_;
}

} // namespace platform
