/*
 * Keeps pointers to descriptions by name, so a registered TypeInfo must outlive the registry.
 */
#include "platform/reflect/TypeRegistry.h"

#include "platform/log/Log.h"

namespace platform {

bool TypeRegistry::Add(const TypeInfo& type) {
  // try_emplace leaves an existing entry untouched, so the first registration stays in force.
  auto [it, added] = types_.try_emplace(type.name, &type);
  if (added || it->second == &type) return true;
  Log::Error("type \"" + type.name + "\" is registered twice: the second one is refused");
  return false;
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

} // namespace platform
