#pragma once
#include <string>

namespace platform {

struct ValueType;

/// Reflected values as the text data files would write them.
class ValueText {
public:
  static std::string Format(const ValueType& type, const void* value);
};

} // namespace platform
