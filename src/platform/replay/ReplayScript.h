#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Result.h"
#include "platform/math/Vec2.h"
#include "platform/replay/ReplayStep.h"

namespace platform {

/// An input script read from JSON (comments allowed); see docs/replays.md.
struct ReplayScript {
  std::vector<ReplayStep> steps; ///< in frame order; steps of one frame in file order
  int endFrame = 0;              ///< last frame to run
  Vec2 screen{1334, 750};        ///< the screen size its points were made on ("screen")

  /// Reads a script; the error names `fileName` and the step at fault.
  static Result<ReplayScript> Parse(std::string_view text, std::string_view fileName);
};

} // namespace platform
