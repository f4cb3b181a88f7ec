/*
 * Finds an enum number's name by linear scan; the first match wins.
 */
#include "platform/reflect/EnumNames.h"

namespace platform {

std::string_view EnumName(std::span<const EnumEntry> entries, int value) {
  for (const EnumEntry& e : entries)
    if (e.value == value) return e.name;
  return {};
}

} // namespace platform
