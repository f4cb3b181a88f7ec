#pragma once
#include <string>

/// Digests of files.
class UtilDigest {
public:
  /// The file's MD5 as hex; empty (and an error log) when it cannot be read.
  static std::string GetMD5HashFromFile(const std::string& filePath);
};
