/*
 * Maps layer names to numbers and fills the collision matrix from a JSON file. Load reads the
 * names first because the collision pairs are resolved through NameToLayer.
 */
#include "platform/object/Layers.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/data/JsonText.h"

namespace platform {

int Layers::NameToLayer(std::string_view name) const {
  // Unused slots hold empty names, so an empty query would otherwise match the first of them.
  if (name.empty()) return -1;
  for (size_t i = 0; i < names_.size(); ++i)
    if (names_[i] == name) return static_cast<int>(i);
  return -1;
}

std::string Layers::Load(const std::string& file) {
  std::ifstream in(file);
  if (!in) return file + ": cannot be read";
  std::stringstream text;
  text << in.rdbuf();
  auto parsed = JsonText::Parse(file, text.str());
  if (!parsed.ok()) return parsed.error;
  const nlohmann::json& doc = parsed.value;
  if (!doc.is_object()) return file + ": not a valid JSON object";
  const auto& layers = doc.value("layers", nlohmann::json::array());
  // The limit matches both the array length and the 32 bits of a collision mask.
  if (!layers.is_array() || layers.size() > 32) return file + ": /layers: expected a list of at most 32 names";
  for (size_t i = 0; i < layers.size(); ++i) {
    if (!layers[i].is_string()) return file + ": /layers/" + std::to_string(i) + ": expected a name";
    names_[i] = layers[i].get<std::string>();
  }
  const auto& pairs = doc.value("ignoreCollisions", nlohmann::json::array());
  for (size_t i = 0; i < pairs.size(); ++i) {
    const auto& p = pairs[i];
    int a = p.is_array() && p.size() == 2 && p[0].is_string() ? NameToLayer(p[0].get<std::string>()) : -1;
    int b = p.is_array() && p.size() == 2 && p[1].is_string() ? NameToLayer(p[1].get<std::string>()) : -1;
    if (a < 0 || b < 0) return file + ": /ignoreCollisions/" + std::to_string(i) + ": expected two layer names";
    // Both directions are cleared to keep the matrix symmetric: for layers 3 and 5, bit 5 goes
    // from row 3 and bit 3 from row 5. Pairs not listed keep their current bits.
    collide_[static_cast<size_t>(a)] &= ~(1u << b);
    collide_[static_cast<size_t>(b)] &= ~(1u << a);
  }
  return {};
}

} // namespace platform
