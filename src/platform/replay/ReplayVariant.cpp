/*
 * Builds slightly mistimed copies of a script. Apply delays the input steps, stretches or shortens
 * key holds by moving only the key releases, and drops every check except "outcome". It works on a
 * copy of each step, so the source script is unchanged, and sorts the result by frame again.
 */
#include "platform/replay/ReplayVariant.h"

#include <algorithm>
#include <map>

namespace platform {

std::array<ReplayVariant, 5> ReplayVariant::Slack() { return {{{1, 0}, {2, 0}, {3, 0}, {0, 1}, {0, -1}}}; }

std::string ReplayVariant::Name() const {
  if (holdChange == 0) return std::to_string(later) + (later == 1 ? " frame later" : " frames later");
  int n = std::abs(holdChange);
  return "keys held " + std::to_string(n) + (n == 1 ? " frame " : " frames ") + (holdChange > 0 ? "longer" : "shorter");
}

ReplayScript ReplayVariant::Apply(const ReplayScript& script) const {
  // The script grows only for delays and longer holds: a change of +1 ends one frame later, a
  // change of -1 ends at the same frame.
  const int grow = later + std::max(holdChange, 0);
  ReplayScript out;
  out.endFrame = script.endFrame + grow;
  std::map<std::string, int> pressedAt; ///< key -> frame of its last press in the variant
  for (ReplayStep step : script.steps) {
    if (step.kind == ReplayStep::Kind::Expect) {
      if (step.name != "outcome") continue;
      step.frame += grow;
    } else {
      step.frame += later;
    }
    if (step.kind == ReplayStep::Kind::Key && step.down) pressedAt[step.name] = step.frame;
    if (step.kind == ReplayStep::Kind::Key && !step.down) {
      step.frame += holdChange;
      // Keeps a release at least one frame after its press. With a press at 10, a release at 11
      // and a change of -1, the release would fall on 10 and is put back to 11. The next line then
      // holds it within the script.
      if (auto it = pressedAt.find(step.name); it != pressedAt.end()) step.frame = std::max(step.frame, it->second + 1);
      step.frame = std::min(step.frame, out.endFrame);
    }
    out.steps.push_back(std::move(step));
  }
  // Moved releases may now lie before or after their neighbours, and the runner needs frame order.
  std::stable_sort(out.steps.begin(), out.steps.end(), [](const ReplayStep& a, const ReplayStep& b) {
    return a.frame < b.frame;
  });
  return out;
}

} // namespace platform
