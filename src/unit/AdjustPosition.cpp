/*
 * Waits a moment after start, then puts the object on one camera border along a single axis and
 * adds the offset.
 */
#include "unit/AdjustPosition.h"

#include "core/GameCamera.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& AdjustPosition::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<AdjustPosition>("AdjustPosition", &Component::StaticType())
          .Field<&AdjustPosition::ePosition>("ePosition")
          .Field<&AdjustPosition::offset>("offset")
          .Op<&AdjustPosition::SetPosition>("SetPosition")
          .Build();
  return info;
}

// The method is named by a string, so the compiler does not notice when a rename leaves it behind.
void AdjustPosition::Start() { Invoke("SetPosition", kDelaySeconds); }

void AdjustPosition::SetPosition() {
  GameCamera* cam = GameCamera::Instance();
  platform::Vec3 p = gameObject()->position();
  switch (ePosition) {
    case EAdjustPosition::TOP: p.y = cam->BorderTopY(); break;
    case EAdjustPosition::BOTTOM: p.y = cam->BorderBottomY(); break;
    case EAdjustPosition::LEFT: p.x = cam->BorderLeftX(); break;
    case EAdjustPosition::RIGHT: p.x = cam->BorderRightX(); break;
    // An unlisted value leaves the object where it is, without the offset.
    default: return;
  }
  // With TOP, a border at y = 5 and offset (0, -1, 0), an object at (2, 0, 0) ends at (2, 4, 0).
  gameObject()->SetPosition(p + offset);
}
