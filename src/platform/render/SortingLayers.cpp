/*
 * Reads the ordered layer names from JSON and turns a name into its position, which the renderer
 * uses as its first sort key.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"
#include "platform/log/Log.h"

namespace platform {

std::string SortingLayers::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) return file + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = JsonText::Parse(file, text.str());
  if (!parsed.ok()) return parsed.error;
  const nlohmann::json& doc = parsed.value;
  if (!doc.is_object() || !doc.contains("layers") || !doc["layers"].is_array())
    return file + ": expected {\"layers\": [names back to front]}";
  std::vector<std::string> names;
  for (const auto& n : doc["layers"]) {
    if (!n.is_string()) return file + ": layer names are strings";
    names.push_back(n.get<std::string>());
  }
  // IndexOf falls back to "Default" by calling itself, so a list without that name would make it
  // recurse without end.
  if (std::find(names.begin(), names.end(), "Default") == names.end()) return file + ": needs a \"Default\" layer";
  // The list is replaced only after the checks have passed; a failed load leaves the former one in
  // use.
  names_ = std::move(names);
  return {};
}

int SortingLayers::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  // Sprites ask each time they are queued, so names already reported are remembered to keep the
  // log from filling.
  if (std::find(reported_.begin(), reported_.end(), name) == reported_.end()) {
    reported_.emplace_back(name);
    Log::Error("unknown sorting layer \"" + std::string(name) + "\", drawn as Default");
  }
  return IndexOf("Default");
}

} // namespace platform
