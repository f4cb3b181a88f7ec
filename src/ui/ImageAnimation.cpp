#include "ui/ImageAnimation.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ImageAnimation::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<ImageAnimation>("ImageAnimation", &Component::StaticType())
      .Field<&ImageAnimation::sprites>("sprites")
      .Field<&ImageAnimation::rate>("rate")
      .Op<&ImageAnimation::SetImageAnimation>("SetImageAnimation")
      .Build();
  return info;
}

void ImageAnimation::Start() {
  mImage = platform::Ref<platform::Image>(GetComponent<platform::Image>());
  if (mImage && !sprites.empty()) SetImageAnimation();
}

void ImageAnimation::SetImageAnimation() {
  platform::Image* image = mImage.Get();
  if (!image || sprites.empty()) return;
  if (curIndex < 0 || curIndex >= static_cast<int>(sprites.size())) curIndex = 0;
  image->sprite = sprites[static_cast<size_t>(curIndex)];
  image->SetNativeSize();
  curIndex += 1;
  Invoke("SetImageAnimation", rate);
}
