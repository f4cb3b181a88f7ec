/*
 * Declares a stateless listener for the stages of an app download, from progress and pauses to
 * failure, completion and installation.
 */
#pragma once
#include "platform/host/AdDownloadListener.h"

/// Logs the Pangle reports of an app downloaded from an ad.
class AppDownloadListener final : public platform::AdDownloadListener {
public:
  void OnDownloadActive(
      std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
      const std::string& appName) override;
  void OnDownloadPaused(
      std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
      const std::string& appName) override;
  void OnDownloadFailed(
      std::int64_t totalBytes, std::int64_t currBytes, const std::string& fileName,
      const std::string& appName) override;
  // Carries just the total, since a finished download has no separate current count; the three
  // reports above pass both byte counts.
  void OnDownloadFinished(std::int64_t totalBytes, const std::string& fileName, const std::string& appName) override;
  void OnInstalled(const std::string& fileName, const std::string& appName) override;
};
