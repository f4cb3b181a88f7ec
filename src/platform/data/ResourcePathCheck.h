#pragma once
// Private to its folder: only the sources beside it include it.
#include <string>
#include <string_view>

namespace platform {

/// Tells whether a resource path stays inside the data folder.
class ResourcePathCheck {
public:
  /// Empty when `path` is a plain relative path; otherwise why it is refused.
  static std::string Problem(std::string_view path);
};

} // namespace platform
