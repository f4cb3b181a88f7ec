/*
 * Covers the screen at once and uncovers it with a fade. Show plays the alpha tween forward with
 * zero duration; Hide plays it in reverse and leaves the actual hiding to FinishHide, called
 * through onFinished. CallHide schedules Hide after kHideDelay, and HideAtOnce skips both delay
 * and fade.
 */
#include "screens/LoadingPanel.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& LoadingPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<LoadingPanel>("LoadingPanel", &BasePanelUI::StaticType())
          .Field<&LoadingPanel::tweenAlpha>("tweenAlpha")
          .Field<&LoadingPanel::bgImage>("bgImage")
          .Field<&LoadingPanel::animImage>("animImage")
          .Field<&LoadingPanel::loadingText>("loadingText")
          .Op<&LoadingPanel::CallHide>("CallHide")
          .Op<&LoadingPanel::SetDefaultColor>("SetDefaultColor")
          .Build();
  return info;
}

void LoadingPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
}

void LoadingPanel::Show() {
  BasePanelUI::Show();
  platform::TweenAlpha* tween = tweenAlpha.Get();
  if (!tween) return;
  // A fade-out still running would otherwise hide the new cover the moment it is up.
  tween->onFinished.RemoveAllListeners();
  tween->duration = 0;
  tween->PlayForward();
}

void LoadingPanel::CallHide() { Invoke("Hide", kHideDelay); }

void LoadingPanel::Hide() {
  platform::TweenAlpha* tween = tweenAlpha.Get();
  // Without a tween nothing would ever report the end of a fade, so the panel is hidden directly.
  if (!tween) return BasePanelUI::Hide();
  tween->duration = kFadeDuration;
  tween->PlayReverse();
  tween->onFinished.AddListener(this, &LoadingPanel::FinishHide);
}

void LoadingPanel::HideAtOnce() {
  // Drops a Hide still waiting from CallHide, which could otherwise fade out a cover shown in the
  // meantime.
  CancelInvoke();
  if (auto* tween = tweenAlpha.Get()) tween->onFinished.RemoveAllListeners();
  BasePanelUI::Hide();
}

void LoadingPanel::FinishHide() {
  BasePanelUI::Hide();
  // Each Hide adds a listener, so it is removed once used; left in place, it would run again when
  // a later tween finishes.
  if (auto* tween = tweenAlpha.Get()) tween->onFinished.RemoveAllListeners();
}

void LoadingPanel::SetDefaultColor() {
  // The casts give the three pointers one common type, which the braced list needs.
  for (platform::Graphic* g :
       {static_cast<platform::Graphic*>(bgImage.Get()), static_cast<platform::Graphic*>(animImage.Get()),
        static_cast<platform::Graphic*>(loadingText.Get())})
    if (g) g->SetAlpha(0);
}
