/*
 * Places an object on one edge of the camera view, once per call. The camera's borders are read at
 * that moment, so the object does not follow later camera moves.
 */
#include "scripting/EventAdjustPos.h"

#include "core/GameCamera.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventAdjustPos::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAdjustPos>("EventAdjustPos", &Component::StaticType())
          .Field<&EventAdjustPos::adjustOnStart>("adjustOnStart")
          .Field<&EventAdjustPos::ePosition>("ePosition")
          .Field<&EventAdjustPos::offset>("offset")
          .Op<&EventAdjustPos::SetPosition>("SetPosition")
          .Build();
  return info;
}

void EventAdjustPos::Start() {
  // Waits for the camera to settle on the level first.
  if (adjustOnStart) Invoke("SetPosition", 0.5f);
}

void EventAdjustPos::SetPosition() {
  GameCamera* cam = GameCamera::Instance();
  platform::Vec3 p = gameObject()->position();
  // Replaces one coordinate and keeps the others: TOP with topCenterPos.y at 5 and offset (0, -1,
  // 0) takes an object from (3, 0, 0) to (3, 4, 0).
  switch (ePosition) {
    case EAdjustPosition::TOP: p.y = cam->topCenterPos.y; break;
    case EAdjustPosition::BOTTOM: p.y = cam->bottomCenterPos.y; break;
    case EAdjustPosition::LEFT: p.x = cam->BorderLeftX(); break;
    case EAdjustPosition::RIGHT: p.x = cam->BorderRightX(); break;
    // Returning here skips the offset too, so the object does not move at all.
    default: return;
  }
  gameObject()->SetPosition(p + offset);
}
