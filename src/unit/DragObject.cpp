#include "unit/DragObject.h"

#include "platform/input/Input.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObject::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<DragObject>("DragObject", &Component::StaticType()).Build();
  return info;
}

void DragObject::Start() { curCamera = platform::Camera::main(); }

void DragObject::OnMouseDown() { StartRoutine(Drag()); }

platform::Vec3 DragObject::PointerWorld() const {
  platform::Vec2 pointer = platform::Input::mousePosition();
  // Measured in the view as it was at the press: a camera that follows the dragged object (or
  // the player riding it) would otherwise carry the grab point away and the object would run off.
  platform::Vec3 moved = curCamera->gameObject()->position() - cameraAtPress_;
  return curCamera->ScreenToWorldPoint(platform::Vec3{pointer.x, pointer.y, 0} + offset) - moved;
}

platform::Routine DragObject::Drag() {
  if (!curCamera) co_return;
  platform::Vec2 pointer = platform::Input::mousePosition();
  cameraAtPress_ = curCamera->gameObject()->position();
  offset = curCamera->WorldToScreenPoint(gameObject()->position()) - platform::Vec3{pointer.x, pointer.y, 0};
  while (platform::Input::GetMouseButton(0) && curCamera) {
    MoveTo(PointerWorld());
    co_await platform::WaitFrames(1);
  }
}

void DragObject::MoveAlong(platform::Vec3 p, float platform::Vec3::*axis, float low, float high) {
  platform::Vec3 at = gameObject()->position();
  at.*axis = p.*axis;
  if (at.*axis < low) at.*axis = low;
  else if (at.*axis > high) at.*axis = high;
  gameObject()->SetPosition(at);
}
