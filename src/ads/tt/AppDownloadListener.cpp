/*
 * Answers the download callbacks with a fixed log line for each state, using none of the sizes or
 * names passed in and keeping no state between calls.
 */
#include "ads/tt/AppDownloadListener.h"

#include "platform/log/Log.h"

void AppDownloadListener::OnDownloadActive(std::int64_t, std::int64_t, const std::string&, const std::string&) {
  platform::Log::Info("下载中，点击下载区域暂停");
}
void AppDownloadListener::OnDownloadPaused(std::int64_t, std::int64_t, const std::string&, const std::string&) {
  platform::Log::Info("下载暂停，点击下载区域继续");
}
// A failed download is the one report that goes to the error log.
void AppDownloadListener::OnDownloadFailed(std::int64_t, std::int64_t, const std::string&, const std::string&) {
  platform::Log::Error("下载失败，点击下载区域重新下载");
}
void AppDownloadListener::OnDownloadFinished(std::int64_t, const std::string&, const std::string&) {
  platform::Log::Info("下载完成，点击下载区域重新下载");
}
void AppDownloadListener::OnInstalled(const std::string&, const std::string&) {
  platform::Log::Info("安装完成，点击下载区域打开");
}
