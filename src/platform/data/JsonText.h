#pragma once
#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/data/Result.h"

namespace platform {

/// Reads every JSON text the game loads (comments allowed): any fault — bad syntax, a number
/// out of range, nesting deeper than `kMaxDepth` — is an error naming the file, line and column,
/// never an exception or a crash.
class JsonText {
public:
  /// Objects and lists inside each other; data files nest a few levels, never hundreds.
  static constexpr int kMaxDepth = 128;

  static Result<nlohmann::json> Parse(std::string_view fileName, std::string_view text);
  /// "line L, column C" of a byte offset, both from 1.
  static std::string Where(std::string_view text, size_t offset);
};

} // namespace platform
