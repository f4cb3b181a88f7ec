#include "platform/runtime/PlatformTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TilemapCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/tilemap/Tilemap.h"

namespace platform {

void PlatformTypes::Register(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.Add<Tilemap>();
  types.Add<Rigidbody2D>();
  types.Add<Collider2D>();
  types.Add<BoxCollider2D>();
  types.Add<CircleCollider2D>();
  types.Add<PolygonCollider2D>();
  types.Add<TilemapCollider2D>();
}

} // namespace platform
