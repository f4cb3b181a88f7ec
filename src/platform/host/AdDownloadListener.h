#pragma once
#include <cstdint>
#include <string>

namespace platform {

/// Reports of an app download started from an ad (networks that install apps from their ads).
class AdDownloadListener {
public:
  virtual ~AdDownloadListener() = default;
  virtual void OnIdle() {}
  virtual void OnDownloadActive(
      std::int64_t /*totalBytes*/, std::int64_t /*currBytes*/, const std::string& /*fileName*/,
      const std::string& /*appName*/) {}
  virtual void OnDownloadPaused(
      std::int64_t /*totalBytes*/, std::int64_t /*currBytes*/, const std::string& /*fileName*/,
      const std::string& /*appName*/) {}
  virtual void OnDownloadFailed(
      std::int64_t /*totalBytes*/, std::int64_t /*currBytes*/, const std::string& /*fileName*/,
      const std::string& /*appName*/) {}
  virtual void OnDownloadFinished(
      std::int64_t /*totalBytes*/, const std::string& /*fileName*/, const std::string& /*appName*/) {}
  virtual void OnInstalled(const std::string& /*fileName*/, const std::string& /*appName*/) {}
};

} // namespace platform
