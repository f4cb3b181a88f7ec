#pragma once
#include <string>

#include "platform/data/Result.h"

namespace platform {

/// Message digests of files.
class Digest {
public:
  /// MD5 of the file's bytes as 32 lower-case hexadecimal digits, or the system's error.
  static Result<std::string> Md5OfFile(const std::string& path);
};

} // namespace platform
