#pragma once
// Private to its folder: only the sources beside it include it.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The draw groups of world pictures, back to front, from "Config/SortingLayers.json".
class SortingLayers {
public:
  /// Reads the list; returns an error text or empty. Without a file only "Default" exists.
  std::string Load(const std::string& file);
  /// Position of `name` back to front; an unknown name is logged once and draws as "Default".
  int IndexOf(std::string_view name) const;
  const std::vector<std::string>& names() const { return names_; }

private:
  std::vector<std::string> names_{"Default"};
  mutable std::vector<std::string> reported_;
};

} // namespace platform
