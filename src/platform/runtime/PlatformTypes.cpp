#include "platform/runtime/PlatformTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tilemap/Tilemap.h"

namespace platform {

void PlatformTypes::Register(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.Add<Tilemap>();
}

} // namespace platform
