#pragma once
#include <span>
#include <string_view>

namespace platform {

/// One named value of an enumeration as data files write it.
struct EnumEntry {
  std::string_view name; ///< the name in data
  int value;             ///< the number stored
};

/// Specialise with `static constexpr EnumEntry entries[] = {...};` for every enum used in data.
template <class E>
struct EnumNames;

/// The name of `value` in `entries`, or empty.
std::string_view EnumName(std::span<const EnumEntry> entries, int value);

} // namespace platform
