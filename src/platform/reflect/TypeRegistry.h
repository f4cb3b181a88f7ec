#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/reflect/TypeInfo.h"

namespace platform {

/// The one factory that maps the type names of data files to component types.
class TypeRegistry {
public:
  /// Registers `type` under its name. A second type under a name already taken is refused (and
  /// logged): data would otherwise build whichever came last. The same type again changes nothing.
  bool Add(const TypeInfo& type);
  template <class T>
  bool Add() {
    return Add(T::StaticType());
  }
  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& all() const { return types_; }

private:
  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

} // namespace platform
