#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/math/Vec2.h"

namespace platform {

/// The named arguments of a check, as text: strings as written, anything else as JSON.
using ReplayArgs = std::map<std::string, std::string, std::less<>>;

/// One line of an input script: an input to give before a frame, or a check after it.
struct ReplayStep {
  enum class Kind { Key, Pointer, Tap, Expect };
  int frame = 0;         ///< frame of the replay, from 1
  int index = 0;         ///< position in the script, for messages
  Kind kind = Kind::Key; ///< what the step does
  std::string name;      ///< key name, object path of a tap, or check kind
  bool down = false;     ///< key or pointer pressed (false: released)
  bool move = false;     ///< pointer moved, not pressed or released
  int pointer = 0;       ///< pointer id; 0 is the mouse
  Vec2 at;               ///< screen point of a pointer step
  ReplayArgs args;       ///< arguments of a check
  std::string expected;  ///< a check's "value" as JSON text; empty when it has none
};

} // namespace platform
