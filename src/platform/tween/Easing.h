#pragma once
#include "platform/tween/Ease.h"

namespace platform {

/// Evaluates the easing curves.
class Easing {
public:
  /// The eased value of progress `t` in 0..1; 0 at t = 0 and 1 at t = 1 (Back and Elastic overshoot between).
  static float Evaluate(Ease ease, float t);
};

} // namespace platform
