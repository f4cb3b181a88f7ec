#pragma once
#include <array>
#include <string>
#include <string_view>

namespace platform {

/// The 32 layer names and the layer collision matrix, from "Config/Layers.json".
class Layers {
public:
  /// Layer number of `name`, or -1.
  int NameToLayer(std::string_view name) const;
  const std::string& LayerToName(int layer) const { return names_[static_cast<size_t>(layer)]; }
  /// Bodies on the two layers collide.
  bool Collides(int a, int b) const { return (collide_[static_cast<size_t>(a)] >> b) & 1u; }
  unsigned CollisionMask(int layer) const { return collide_[static_cast<size_t>(layer)]; }
  /// Reads the table; returns an error text or empty.
  std::string Load(const std::string& file);

private:
  std::array<std::string, 32> names_{};
  std::array<unsigned, 32> collide_ = [] {
    std::array<unsigned, 32> a{};
    a.fill(~0u);
    return a;
  }();
};

} // namespace platform
