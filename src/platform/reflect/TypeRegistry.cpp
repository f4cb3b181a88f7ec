#include "platform/reflect/TypeRegistry.h"

namespace platform {

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
  auto it = types_.find(name);
  return it == types_.end() ? nullptr : it->second;
}

} // namespace platform
