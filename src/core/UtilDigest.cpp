/*
 * Hashes a file through the platform digest, turning a failure into a log line and an empty
 * string.
 */
#include "core/UtilDigest.h"

#include "platform/files/Digest.h"
#include "platform/log/Log.h"

std::string UtilDigest::GetMD5HashFromFile(const std::string& filePath) {
  auto digest = platform::Digest::Md5OfFile(filePath);
  if (!digest.ok()) {
    platform::Log::Error(digest.error);
    return "";
  }
  return digest.value;
}
