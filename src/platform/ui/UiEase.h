#pragma once
#include <string_view>

namespace platform {

/// Easing curves by the names data files use ("Linear", "OutQuad", "InOutBack"…).
class UiEase {
public:
  /// The eased value of t (0..1); an unknown name is logged once and eases as OutQuad.
  static float Evaluate(std::string_view name, float t);
  static bool Known(std::string_view name);
};

} // namespace platform
