/*
 * Builds a second image object beside the source image and keeps the two aligned. InitShadow
 * copies the look and the rectangle, then UpdateShadow places the copy, and LateUpdate repeats
 * that placement in each later frame. Both images are held through references that are tested
 * before use, so either may disappear first.
 */
#include "ui/UGuiImageShadow.h"

#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/ui/RectTransform.h"

const platform::TypeInfo& UGuiImageShadow::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UGuiImageShadow>("UGuiImageShadow", &Component::StaticType())
          .Field<&UGuiImageShadow::offset>("offset")
          .Build();
  return info;
}

void UGuiImageShadow::InitShadow() {
  curImage = platform::Ref<platform::Image>(GetComponent<platform::Image>());
  platform::Image* image = curImage.Get();
  // Without an image no copy is made: shadowImage stays empty and later updates return at once.
  if (!image) return;
  platform::GameObject* source = image->gameObject();
  platform::GameObject* copy = platform::Runtime::Current().scene().CreateObject(source->name() + "_shadow");
  auto* rect = copy->AddComponent<platform::RectTransform>();
  auto* shadow = copy->AddComponent<platform::Image>();
  shadow->sprite = image->sprite;
  shadow->type = image->type;
  shadow->border = image->border;
  shadow->preserveAspect = image->preserveAspect;
  shadow->raycastTarget = false; // never steals a press from the image
  copy->SetParent(source->parent(), false);
  // Same anchors and pivot, so that the same size offset gives the same size.
  if (platform::RectTransform* from = image->rectTransform()) {
    rect->anchorMin = from->anchorMin;
    rect->anchorMax = from->anchorMax;
    rect->pivot = from->pivot;
    rect->anchoredPosition = from->anchoredPosition;
    rect->sizeDelta = from->sizeDelta;
  }
  shadow->color = shadowColor;
  // First among its siblings, so that the shadow lies behind the source image.
  copy->SetAsFirstSibling();
  shadowImage = platform::Ref<platform::Image>(shadow);
  UpdateShadow();
}

void UGuiImageShadow::UpdateShadow() {
  platform::Image* image = curImage.Get();
  platform::Image* shadow = shadowImage.Get();
  if (!image || !shadow) return;
  platform::GameObject* source = image->gameObject();
  platform::GameObject* copy = shadow->gameObject();
  // Has to come before the source's world position is read, so that the position reflects the
  // rectangle's current values.
  if (platform::RectTransform* from = image->rectTransform()) from->SyncChain();
  // A source at (100, 50, 0) with the default offset puts the shadow at (103, 53, 0).
  copy->SetPosition(source->position() + offset);
  copy->SetRotation(source->rotation());
  copy->SetLocalScale(source->localScale());
}

void UGuiImageShadow::OnDestroy() {
  platform::Log::Info("Script was destroyed");
  // The copy is a sibling of the image, not a child, so it does not go away with it and is
  // destroyed here.
  if (platform::Image* shadow = shadowImage.Get()) platform::Runtime::Current().scene().Destroy(shadow->gameObject());
}
