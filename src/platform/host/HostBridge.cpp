#include "platform/host/HostBridge.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <SDL.h>

#include "platform/host/FcmSdk.h"
#include "platform/host/HostReplayChecks.h"
#include "platform/host/HouseAdNetwork.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

// POSIX leaves this declaration to the program; Spawn passes it on so the child inherits the
// environment.
extern char** environ;

namespace platform {
namespace {
std::string UserFolder(const std::string& name) {
  std::filesystem::path base = Runtime::Current().options().userDataDir;
  if (base.empty()) {
    const char* home = std::getenv("HOME");
    base = std::filesystem::path(home ? home : "/tmp") / ".local/share/trickfall";
  }
  std::filesystem::path dir = base / name;
  std::error_code ec;
  // The error code keeps a failure from throwing; the path is returned either way.
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

bool Spawn(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers lead into args, which must outlive the spawn; the null added below ends the list.
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
  // xdg-open returns quickly; reap it so no zombie is left.
  int status = 0;
  // Blocks the caller until the child exits.
  waitpid(pid, &status, 0);
  return true;
}
} // namespace

HostBridge::HostBridge() { HostReplayChecks::Add(); }

// Defined here because the header only declares FcmSdk, and destroying its unique_ptr needs the
// full type.
HostBridge::~HostBridge() = default;

HostBridge& HostBridge::Get() { return Runtime::Current().host(); }

std::string HostBridge::CallStatic(
    const std::string& className, const std::string& method, const std::vector<std::string>& args) {
  // On the device the host's own classes answer (the JNI bridge logs what went wrong).
  if (hostStatics_) return hostStatics_(className, method, args).value_or("");
  auto it = statics_.find(className + "." + method);
  if (it == statics_.end()) {
    Log::Error("host: no static method " + method + " on " + className);
    return {};
  }
  return it->second(args);
}

void HostBridge::DefineStatic(const std::string& className, const std::string& method, StaticMethod body) {
  // Defining the same name again replaces the earlier body.
  statics_[className + "." + method] = std::move(body);
}

bool HostBridge::OpenUrl(const std::string& url) {
  bool web = url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
  if (!web || url.find_first_of(" \t\r\n") != std::string::npos) {
    Log::Error("host: refused to open \"" + url + "\" (only http and https addresses)");
    return false;
  }
  // Recorded before the headless return, so such runs still list the link; refused addresses are
  // never listed.
  openedUrls_.push_back(url);
  Log::Info("host: open " + url);
  if (Runtime::Current().options().headless) return true;
  // An argument vector, never a shell: the address cannot become a command.
  if (Spawn({"xdg-open", url})) return true;
  Log::Error("host: xdg-open is not available to open " + url);
  return false;
}

void HostBridge::SetClipboardText(const std::string& text) {
  // Kept on every path because GetClipboardText reads only this copy, which makes it work without
  // a video system too.
  clipboardFallback_ = text;
  if (SDL_WasInit(SDL_INIT_VIDEO) && !Runtime::Current().options().headless) SDL_SetClipboardText(text.c_str());
}

std::string HostBridge::GetClipboardText() const { return clipboardFallback_; }

void HostBridge::ShowToast(const std::string& text, float seconds) {
  // On the host's clock: a toast over a held game still goes away.
  toasts_.push_back({text, Runtime::Current().unscaledTime() + seconds});
  Log::Info("toast: " + text);
}

std::vector<Toast> HostBridge::ActiveToasts() const {
  double now = Runtime::Current().unscaledTime();
  std::vector<Toast> out;
  std::copy_if(toasts_.begin(), toasts_.end(), std::back_inserter(out), [now](const Toast& t) {
    // The end is exclusive: a toast shown at 10 for 2 seconds is gone at exactly 12.
    return t.until > now;
  });
  return out;
}

std::string HostBridge::ExternalStorageDirectory() const { return UserFolder("external"); }

std::string HostBridge::PersistentDataPath() const { return UserFolder("persistent"); }

std::string HostBridge::ScreenshotDirectory() const { return UserFolder("screenshots"); }

bool HostBridge::HasClass(const std::string& className) const {
  // Keys are sorted, so the first one not below "a.B." shows whether any method of a.B exists. The
  // dot keeps "a.Bc.Go" from matching.
  auto it = statics_.lower_bound(className + ".");
  return it != statics_.end() && it->first.rfind(className + ".", 0) == 0;
}

bool HostBridge::OpenFolder(const std::string& path) {
  Log::Info("host: show folder " + path);
  if (Runtime::Current().options().headless) return true;
  if (Spawn({"xdg-open", path})) return true;
  Log::Error("host: xdg-open is not available to show " + path);
  return false;
}

bool HostBridge::InternetReachable() const {
  if (reachability_) return *reachability_;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool up = false;
  // Stops at the first interface that qualifies. An entry may carry no address, hence the null
  // test.
  for (ifaddrs* i = list; i && !up; i = i->ifa_next)
    up = i->ifa_addr && (i->ifa_flags & IFF_UP) && (i->ifa_flags & IFF_RUNNING) && !(i->ifa_flags & IFF_LOOPBACK);
  freeifaddrs(list);
  return up;
}

void HostBridge::RunOnUiThread(std::function<void()> work) { Runtime::Current().mainThread().Post(std::move(work)); }

void HostBridge::FinishActivity() {
  Log::Info("host: activity finished");
  // The host's hook runs first, within this call, before the flag is set and the runtime is asked
  // to quit.
  if (hostFinish_) hostFinish_();
  activityFinished_ = true;
  Runtime::Current().Quit();
}

FcmSdk& HostBridge::fcm() {
  // Made on first use and kept, so later calls reach the same service and its state.
  if (!fcm_) fcm_ = std::make_unique<FcmSdk>();
  return *fcm_;
}

std::vector<std::string> HostBridge::PreferredLocales() const {
  std::vector<std::string> out;
  if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
    // SDL ends the array with an entry whose language is null. The country may be null as well:
    // "zh" with "CN" gives "zh-CN", "zh" alone stays "zh".
    for (SDL_Locale* l = locales; l->language; ++l)
      out.push_back(std::string(l->language) + (l->country ? std::string("-") + l->country : ""));
    SDL_free(locales);
  }
  return out;
}

namespace {
std::string LanguageOf(const std::string& locale) {
  std::string tag = locale;
  std::replace(tag.begin(), tag.end(), '_', '-');
  // Full names are matched first: "Chinese-S" does not begin with "zh" and would otherwise come
  // back unchanged.
  if (tag == "Chinese-S" || tag == "ChineseSimplified") return "ChineseSimplified";
  if (tag == "Chinese-T" || tag == "ChineseTraditional") return "ChineseTraditional";
  if (tag == "English") return "English";
  // Languages other than Chinese and English pass through as their tag, so "fr_FR" gives "fr-FR";
  // an empty tag counts as English.
  if (tag.rfind("zh", 0) != 0) return tag.rfind("en", 0) == 0 || tag.empty() ? "English" : tag;
  // "zh_TW" has become "zh-TW" and matches here; a plain "zh" matches nothing and falls to
  // simplified.
  for (const char* t : {"Hant", "TW", "HK", "MO"})
    if (tag.find(t) != std::string::npos) return "ChineseTraditional";
  return "ChineseSimplified";
}
} // namespace

std::string HostBridge::SystemLanguage() const {
  const std::string& forced = Runtime::Current().options().language;
  // The override takes the same mapping as a system locale, so "zh-CN" and "ChineseSimplified"
  // both work.
  if (!forced.empty()) return LanguageOf(forced);
  auto locales = PreferredLocales();
  return LanguageOf(locales.empty() ? "en" : locales.front());
}

AdNetwork& HostBridge::ads(const std::string& sdkName) {
  // Inserts an empty entry for a new name, which is filled below; later calls return that same
  // network.
  auto& network = ads_[sdkName];
  if (!network) {
    HouseAdOptions options = HouseAdOptions::FromEnvironment();
    // Pangle hands its reports to the frame thread; Tencent makes them on a thread of its own.
    options.reportOnFrameThread = sdkName == "pangle";
    network = std::make_shared<HouseAdNetwork>(sdkName, options, Runtime::Current().mainThread());
  }
  return *network;
}

void HostBridge::SetAds(const std::string& sdkName, std::shared_ptr<AdNetwork> network) {
  // The map drops its share of the previous network, so references from an earlier ads() call
  // should not be kept across this. After a null, the next ads() call makes a house network.
  ads_[sdkName] = std::move(network);
}

void HostBridge::SetScreenAlwaysOn(bool on) {
  if (on) SDL_DisableScreenSaver();
  else SDL_EnableScreenSaver();
}

} // namespace platform
