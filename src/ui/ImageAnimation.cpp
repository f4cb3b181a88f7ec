/*
 * Supplies the UI image that the inherited frame cycle draws on: FindPicture caches it at start
 * and ShowFrame swaps its sprite.
 */
#include "ui/ImageAnimation.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ImageAnimation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ImageAnimation>("ImageAnimation", &FrameCycle::StaticType()).Build();
  return info;
}

bool ImageAnimation::FindPicture() {
  mImage = platform::Ref<platform::Image>(GetComponent<platform::Image>());
  return static_cast<bool>(mImage);
}

bool ImageAnimation::ShowFrame(const platform::ResourcePath& frame) {
  platform::Image* image = mImage.Get();
  if (!image) return false;
  image->sprite = frame;
  // Frames may differ in size, so the rectangle is reset after each swap.
  image->SetNativeSize();
  return true;
}
