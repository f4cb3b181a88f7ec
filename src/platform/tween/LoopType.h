#pragma once
#include "platform/reflect/EnumNames.h"

namespace platform {

/// What a looping tween does at the end of each loop.
enum class LoopType {
  Restart,     ///< jumps back to the start value
  Yoyo,        ///< plays the next loop backwards
  Incremental, ///< continues from the end value by the same change
};

template <>
struct EnumNames<LoopType> {
  static constexpr EnumEntry entries[] = {{"Restart", 0}, {"Yoyo", 1}, {"Incremental", 2}};
};

} // namespace platform
