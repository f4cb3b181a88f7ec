/*
 * Adds the platform's component types, from audio and physics to rendering and UI, to the
 * TypeRegistry it is given. Register keeps no state of its own: all results live in that registry,
 * and Runtime's constructor calls it on its own one before adding the services. The types are
 * passed as template arguments, which is why each class's header is included here. A further
 * platform component needs both its include and its Add call.
 */
#include "platform/runtime/PlatformTypes.h"

#include "platform/audio/AudioSource.h"
#include "platform/camera/FollowCamera.h"
#include "platform/object/Lifetime.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/PolygonCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/physics/TextCollider2D.h"
#include "platform/physics/TilemapCollider2D.h"
#include "platform/reflect/TypeRegistry.h"
#include "platform/render/Animator.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextMesh.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/time/ClockHold.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "platform/ui/TweenPosition.h"
#include "platform/video/VideoPlayer.h"

namespace platform {

void PlatformTypes::Register(TypeRegistry& types) {
  types.Add<AudioSource>();
  types.Add<Lifetime>();
  types.Add<ClockHold>();
  types.Add<Tilemap>();
  types.Add<FollowCamera>();
  types.Add<Rigidbody2D>();
  // Collider2D gets an entry of its own beside the five specific colliders that follow. Each call
  // names one type, and nothing here adds a type on behalf of another.
  types.Add<Collider2D>();
  types.Add<BoxCollider2D>();
  types.Add<CircleCollider2D>();
  types.Add<PolygonCollider2D>();
  types.Add<TilemapCollider2D>();
  types.Add<TextCollider2D>();
  types.Add<Camera>();
  types.Add<SpriteRenderer>();
  types.Add<ParticleSystem>();
  types.Add<TextMesh>();
  types.Add<Animator>();
  types.Add<Canvas>();
  types.Add<CanvasScaler>();
  types.Add<CanvasGroup>();
  types.Add<RectTransform>();
  types.Add<Image>();
  types.Add<Text>();
  types.Add<Button>();
  types.Add<GridLayoutGroup>();
  types.Add<TweenAlpha>();
  types.Add<TweenPosition>();
  types.Add<VideoPlayer>();
}

} // namespace platform
