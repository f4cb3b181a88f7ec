#include "ui/SpriteAnimation.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& SpriteAnimation::StaticType() {
  static const platform::TypeInfo info = platform::TypeBuilder<SpriteAnimation>("SpriteAnimation", &Component::StaticType())
      .Field<&SpriteAnimation::sprites>("sprites")
      .Field<&SpriteAnimation::rate>("rate")
      .Op<&SpriteAnimation::SetImageAnimation>("SetImageAnimation")
      .Build();
  return info;
}

void SpriteAnimation::Start() {
  sr = platform::Ref<platform::SpriteRenderer>(GetComponent<platform::SpriteRenderer>());
  if (sr && !sprites.empty()) SetImageAnimation();
}

void SpriteAnimation::SetImageAnimation() {
  platform::SpriteRenderer* renderer = sr.Get();
  if (!renderer || sprites.empty()) return;
  if (curIndex < 0 || curIndex >= static_cast<int>(sprites.size())) curIndex = 0;
  renderer->sprite = sprites[static_cast<size_t>(curIndex)];
  curIndex += 1;
  Invoke("SetImageAnimation", rate);
}
