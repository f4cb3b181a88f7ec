#pragma once
// Private to its folder: only the sources beside it include it.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/replay/ReplayStep.h"

namespace platform {

class Runtime;

/// The checks an input script can make after a frame. They only read the game's state.
/// Built in: "active" / "inactive" (path), "log" (line), "setting" (key, value),
/// "field" (path, type, field, value, tolerance). The game adds its own kinds.
class ReplayChecks {
public:
  /// Returns "" when the check holds, else why it does not.
  using Check = std::function<std::string(const ReplayArgs& args)>;

  static void Add(std::string kind, Check check);
  static bool Has(std::string_view kind);
  /// The arguments a built-in kind takes; nothing for a kind the game added (it reads its own).
  static std::optional<std::vector<std::string_view>> Arguments(std::string_view kind);
  /// The arguments a built-in kind cannot do without; none for a kind the game added.
  static std::vector<std::string_view> Needs(std::string_view kind);
  /// Runs the check of an "expect" step; "" when it holds.
  static std::string Run(Runtime& runtime, const ReplayStep& step);
};

} // namespace platform
