#include "platform/runtime/PlatformTypes.h"

#include "platform/reflect/TypeRegistry.h"
#include "platform/tilemap/Tilemap.h"

namespace platform {

void PlatformTypes::Register(TypeRegistry& types) {
  types.Add<Tilemap>();
}

} // namespace platform
