#include "unit/DragObject.h"

#include "platform/input/Input.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& DragObject::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<DragObject>("DragObject", &Component::StaticType())
      .Build();
  return info;
}

void DragObject::Start() { curCamera = platform::Camera::main(); }

void DragObject::OnMouseDown() { StartRoutine(Drag()); }

platform::Vec3 DragObject::PointerWorld() const {
  platform::Vec2 pointer = platform::Input::mousePosition();
  return curCamera->ScreenToWorldPoint(platform::Vec3{pointer.x, pointer.y, 0} + offset);
}

platform::Routine DragObject::Drag() {
  if (!curCamera) co_return;
  platform::Vec2 pointer = platform::Input::mousePosition();
  offset = curCamera->WorldToScreenPoint(gameObject()->position()) - platform::Vec3{pointer.x, pointer.y, 0};
  while (platform::Input::GetMouseButton(0) && curCamera) {
    MoveTo(PointerWorld());
    co_await platform::WaitFrames(1);
  }
}
