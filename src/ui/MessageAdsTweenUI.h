#pragma once
#include "platform/math/Vec3.h"
#include "platform/ui/TweenPosition.h"
#include "ui/BasePanelUI.h"

/// An advertisement panel that is set up to slide from `fromPos` to `toPos` once something
/// enables its tween.
class MessageAdsTweenUI : public BasePanelUI {
  TF_COMPONENT(MessageAdsTweenUI)
public:
  platform::Vec3 fromPos;                               ///< slide start, world space
  platform::Vec3 toPos;                                 ///< slide end, world space
  platform::Ref<platform::Button> adsBtn;               ///< the advertisement button
  platform::Ref<platform::TweenPosition> tweenPosition; ///< the slide

  /// Places the panel at `fromPos` and aims the slide at `toPos`, left disabled.
  void Init() override;
  void BtnEvent() override;
  void OnAdsBtnClick() {}
};
