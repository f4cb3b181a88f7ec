#pragma once
#include <string>
#include <utility>

namespace platform {

/// A value or the error text that explains why there is none.
template <class T>
struct Result {
  T value{};         ///< valid when `error` is empty
  std::string error; ///< what failed and where

  bool ok() const { return error.empty(); }
  static Result Fail(std::string why) {
    Result r;
    r.error = std::move(why);
    return r;
  }
};

} // namespace platform
