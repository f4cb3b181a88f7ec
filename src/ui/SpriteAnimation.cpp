/*
 * Gives FrameCycle a sprite renderer to draw on: FindPicture looks it up on the same object, and
 * ShowFrame writes the frame's path to it.
 */
#include "ui/SpriteAnimation.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& SpriteAnimation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<SpriteAnimation>("SpriteAnimation", &FrameCycle::StaticType()).Build();
  return info;
}

bool SpriteAnimation::FindPicture() {
  sr = platform::Ref<platform::SpriteRenderer>(GetComponent<platform::SpriteRenderer>());
  return static_cast<bool>(sr);
}

bool SpriteAnimation::ShowFrame(const platform::ResourcePath& frame) {
  platform::SpriteRenderer* renderer = sr.Get();
  // False tells the caller that there is no renderer to show the frame on.
  if (!renderer) return false;
  renderer->sprite = frame;
  return true;
}
