/*
 * Judges a path by its text alone, without touching the disk; links are left to
 * Resources::Resolve, which calls this first.
 */
#include "platform/data/ResourcePathCheck.h"

namespace platform {

std::string ResourcePathCheck::Problem(std::string_view path) {
  if (path.empty()) return "empty path";
  if (path.front() == '/' || path.find('\\') != std::string_view::npos || path.find(':') != std::string_view::npos)
    return "absolute paths are not allowed";
  if (path.find('\0') != std::string_view::npos) return "contains a NUL character";
  size_t start = 0;
  // `<=` lets a trailing slash be seen: for "a/", start reaches 2, the size, and the empty last
  // segment is refused.
  while (start <= path.size()) {
    size_t slash = path.find('/', start);
    std::string_view part =
        path.substr(start, slash == std::string_view::npos ? std::string_view::npos : slash - start);
    if (part == "..") return "\"..\" leaves the data folder";
    if (part.empty() || part == ".") return "empty or \".\" path segment";
    if (slash == std::string_view::npos) break;
    start = slash + 1;
  }
  return {};
}

} // namespace platform
