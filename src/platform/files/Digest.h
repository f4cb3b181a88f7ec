#pragma once
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform {

/// Message digests of files.
class Digest {
public:
  /// MD5 of the file's bytes as 32 lower-case hexadecimal digits, or the system's error.
  static Result<std::string> Md5OfFile(const std::string& path);
  /// MD5 (RFC 1321) of the bytes of `text` as 32 lower-case hexadecimal digits.
  static std::string Md5OfText(std::string_view text);
};

} // namespace platform
