#pragma once
// Private to its folder: only the sources beside it include it.
#include <algorithm>
#include <cstdint>

#include "platform/object/GameObject.h"

namespace platform {

/// The largest transform version on `o` and its parents; while it stays, nothing moved,
/// turned, scaled or re-parented any of them.
inline std::uint64_t ChainVersion(const GameObject& o) {
  std::uint64_t v = 0;
  for (const GameObject* p = &o; p; p = p->parent()) v = std::max(v, p->transformVersion());
  return v;
}

} // namespace platform
