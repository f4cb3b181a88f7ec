#pragma once
#include <string>
#include <variant>

#include "platform/object/Ref.h"

namespace platform {

class GameObject;

/// The kinds of the one constant argument an operation can take.
enum class ArgKind { None, Bool, Int, Float, String, Object };

/// One constant argument of a configured call.
using Arg = std::variant<std::monostate, bool, int, float, std::string, Ref<GameObject>>;

} // namespace platform
