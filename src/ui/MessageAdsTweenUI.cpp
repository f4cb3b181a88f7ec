/*
 * Prepares a sliding panel: Init, reached once through the base Start, converts two world points
 * into the tween's coordinates and leaves the tween disabled until something enables it.
 */
#include "ui/MessageAdsTweenUI.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& MessageAdsTweenUI::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<MessageAdsTweenUI>("MessageAdsTweenUI", &BasePanelUI::StaticType())
          .Field<&MessageAdsTweenUI::fromPos>("fromPos")
          .Field<&MessageAdsTweenUI::toPos>("toPos")
          .Field<&MessageAdsTweenUI::adsBtn>("adsBtn")
          .Field<&MessageAdsTweenUI::tweenPosition>("tweenPosition")
          .Op<&MessageAdsTweenUI::OnAdsBtnClick>("OnAdsBtnClick")
          .Build();
  return info;
}

void MessageAdsTweenUI::Init() {
  // Wires the buttons first, so they work even when there is no tween and Init returns early.
  BasePanelUI::Init();
  platform::GameObject* self = gameObject();
  self->SetPosition(fromPos);
  platform::TweenPosition* tween = tweenPosition.Get();
  if (!tween) return;
  // The tween slides anchored positions: turn the two world points into that space.
  platform::RectTransform* slid = tween->GetComponent<platform::RectTransform>();
  if (slid) slid->SyncChain();
  platform::GameObject* moved = tween->gameObject();
  platform::GameObject* parent = moved->parent();
  platform::Vec3 a = parent ? parent->InverseTransformPoint(fromPos) : fromPos;
  platform::Vec3 b = parent ? parent->InverseTransformPoint(toPos) : toPos;
  tween->from = slid ? slid->anchoredPosition : moved->localPosition().xy();
  // Only the offset between the points is used, which cancels the parent's own position. From
  // (100, 50), with local points (0, 0) and (0, -300), the slide ends at (100, -250).
  tween->to = tween->from + (b - a).xy();
  tween->SetEnabled(false);
}

void MessageAdsTweenUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (platform::Button* button = adsBtn.Get()) button->onClick.AddListener(this, &MessageAdsTweenUI::OnAdsBtnClick);
}
