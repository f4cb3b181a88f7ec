#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/reflect/TypeInfo.h"

namespace platform {

/// The one factory that maps the type names of data files to component types.
class TypeRegistry {
public:
  void Add(const TypeInfo& type) { types_[type.name] = &type; }
  template <class T>
  void Add() { Add(T::StaticType()); }
  const TypeInfo* Find(std::string_view name) const;
  const std::map<std::string, const TypeInfo*, std::less<>>& all() const { return types_; }

private:
  std::map<std::string, const TypeInfo*, std::less<>> types_;
};

} // namespace platform
