#pragma once
#include <string>
#include <string_view>

#include "platform/object/Ref.h"

namespace platform {

/// What a component's configured values get wrong, found when its file is loaded: a type's
/// check (`TypeBuilder::Check`) reports here, and the loader refuses the file with the first problem.
class ConfigCheck {
public:
  /// Records that `field` is wrong: Fail("speed", "must be above 0").
  void Fail(std::string_view field, std::string_view reason) {
    if (problem_.empty()) problem_ = std::string(field) + " " + std::string(reason);
  }
  void Positive(std::string_view field, float value) {
    if (!(value > 0)) Fail(field, "must be above 0");
  }
  void NotNegative(std::string_view field, float value) {
    if (!(value >= 0)) Fail(field, "must not be below 0");
  }
  template <class T>
  void Present(std::string_view field, const Ref<T>& ref) {
    if (!ref) Fail(field, "must name an object of the file");
  }
  /// The first problem ("speed must be above 0"), or empty.
  const std::string& problem() const { return problem_; }

private:
  std::string problem_;
};

} // namespace platform
