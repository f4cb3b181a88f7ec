#include "app/HostApp.h"

#include "core/BuildConfig.h"
#include "platform/host/HostBridge.h"
#include "platform/log/Log.h"
#include "platform/runtime/Runtime.h"

void HostApp::Install(platform::Runtime& runtime) {
  BuildConfig config;
  auto read = runtime.resources().LoadRecord("Config/Build", config);
  if (!read.ok()) {
    platform::Log::UserError(read.error);
    return;
  }
  std::string channel = runtime.options().channel;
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
  host.DefineStatic(appClass, "OpenOnHYKB", [&host](const std::vector<std::string>& args) {
    if (!args.empty()) host.OpenUrl(args.front());
    return std::string();
  });
}
