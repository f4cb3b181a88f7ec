/*
 * Defines static methods on the host bridge under two class names, one built from the build's
 * identifier and one fixed. The build record is read first, because without it there is no
 * identifier and nothing gets defined. The lambdas outlive Install, so they copy the channel and
 * the page address, and refer to the host, which must outlive them.
 */
#include "app/HostApp.h"

#include <filesystem>

#include "core/BuildConfig.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"
#include "store/HYKBConfig.h"

void HostApp::Install(platform::Runtime& runtime) {
  BuildConfig config;
  auto read = runtime.resources().LoadRecord("Config/Build", config);
  if (!read.ok()) {
    platform::Log::UserError(read.error);
    return;
  }
  std::string channel = runtime.options().channel;
  // An option given at start wins over the build's own channel.
  if (channel.empty())
    channel = platform::EnumName(platform::EnumNames<EChannelType>::entries, static_cast<int>(config.channel));
  platform::HostBridge& host = runtime.host();
  std::string appClass = config.identifier + ".App";
  host.DefineStatic(appClass, "GetChannel", [channel](const auto&) { return channel; });
  host.DefineStatic(appClass, "Share", [&host](const std::vector<std::string>& args) {
    std::string text = args.empty() ? "" : args.front();
    host.SetClipboardText(text);
    platform::Log::Info("share: " + text);
    return std::string();
  });
  HYKBConfig store;
  // A failed read is logged but does not stop the rest from being defined.
  if (auto storeRead = runtime.resources().LoadRecord("Config/HYKB", store); !storeRead.ok())
    platform::Log::Error(storeRead.error);
  host.DefineStatic(appClass, "OpenOnHYKB", [&host, page = store.storePageUrl](const std::vector<std::string>& args) {
    std::string id = args.empty() ? "" : args.front();
    // The id goes into an address: digits only, so it cannot reach another page or scheme.
    if (id.empty() || id.find_first_not_of("0123456789") != std::string::npos) {
      platform::Log::Error("OpenOnHYKB: \"" + id + "\" is not a store game id");
      return std::string();
    }
    std::string url = page;
    // Replaces the three characters of "{0}"; a page address without them is opened unchanged.
    if (auto at = url.find("{0}"); at != std::string::npos) url.replace(at, 3, id);
    host.OpenUrl(url);
    return std::string();
  });
  host.DefineStatic("com.tovu.share.SharePlugin", "share", [&host](const std::vector<std::string>& args) {
    std::string text;
    // Joins up to three texts by line breaks and skips empty ones: "A", "", "B" gives A and B on
    // two lines.
    for (size_t i = 0; i < 3 && i < args.size(); ++i)
      if (!args[i].empty()) text += (text.empty() ? "" : "\n") + args[i];
    host.SetClipboardText(text);
    platform::Log::Info("share: " + text);
    if (args.size() > 3 && !args[3].empty()) host.OpenFolder(std::filesystem::path(args[3]).parent_path().string());
    return std::string();
  });
}
