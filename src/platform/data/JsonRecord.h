#pragma once
#include <set>
#include <string>
#include <string_view>

#include "platform/data/Result.h"
#include "platform/reflect/ValueType.h"

namespace platform {

/// Reads JSON from outside (a server's reply) into a plain record by field name. Unlike data
/// files it forgives: fields the record lacks are skipped, absent or null fields keep their
/// values, and a text field takes a number or a boolean as its JSON text.
class JsonRecord {
public:
  /// Fills `out`; the result names the record's top-level fields that were present (not null).
  /// Fails when `text` is not a JSON object.
  template <class T>
  static Result<std::set<std::string>> Read(std::string_view text, T& out) {
    return Read(text, ValueTypeOf<T>::Get(), &out);
  }
  static Result<std::set<std::string>> Read(std::string_view text, const ValueType& type, void* out);
};

} // namespace platform
