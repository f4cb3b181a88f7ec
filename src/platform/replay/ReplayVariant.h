#pragma once
#include <array>
#include <string>

#include "platform/replay/ReplayScript.h"

namespace platform {

/// The same input as a person would give it a little off: later, or with keys held longer or
/// shorter. A winning run that survives these is not frame-exact.
struct ReplayVariant {
  int later = 0;      ///< frames every step comes later
  int holdChange = 0; ///< frames every key is held longer (negative: shorter, never under one frame)

  /// The five variants a winning run is held to: 1, 2, 3 frames later; keys a frame longer, shorter.
  static std::array<ReplayVariant, 5> Slack();

  /// "3 frames later", "keys held 1 frame shorter".
  std::string Name() const;
  /// The script's input moved by this variant; of its checks only the outcomes stay, since the
  /// recorded positions belong to the recorded timing.
  ReplayScript Apply(const ReplayScript& script) const;
};

} // namespace platform
