/*
 * Drives an endless animation in which every step shows one frame and schedules the next; derived
 * types supply the picture.
 */
#include "ui/FrameCycle.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& FrameCycle::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<FrameCycle>("FrameCycle", &Component::StaticType())
          .Field<&FrameCycle::sprites>("sprites")
          .Field<&FrameCycle::rate>("rate")
          .Op<&FrameCycle::SetImageAnimation>("SetImageAnimation")
          .Build();
  return info;
}

FrameCycle::~FrameCycle() = default;

void FrameCycle::Start() {
  if (FindPicture() && !sprites.empty()) SetImageAnimation();
}

void FrameCycle::SetImageAnimation() {
  if (sprites.empty()) return;
  // Wraps after the last frame: with three sprites, index 3 becomes 0.
  if (curIndex < 0 || curIndex >= static_cast<int>(sprites.size())) curIndex = 0;
  // Returning before Invoke ends the cycle once the picture is gone.
  if (!ShowFrame(sprites[static_cast<size_t>(curIndex)])) return;
  curIndex += 1;
  Invoke("SetImageAnimation", rate);
}
