#pragma once
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/TweenAlpha.h"
#include "ui/BasePanelUI.h"

/// The cover shown at once while a level is built, faded out shortly after.
class LoadingPanel : public BasePanelUI {
  TF_COMPONENT(LoadingPanel)
public:
  using BasePanelUI::Show;

  static constexpr float kHideDelay = 0.5f;    ///< seconds from CallHide to the fade
  static constexpr float kFadeDuration = 0.3f; ///< seconds of the fade-out

  platform::Ref<platform::TweenAlpha> tweenAlpha; ///< fades the cover; forward end visible
  platform::Ref<platform::Image> bgImage;         ///< background
  platform::Ref<platform::Image> animImage;       ///< animated picture
  platform::Ref<platform::Text> loadingText;      ///< loading caption

  void Init() override;
  void Show() override;
  void Hide() override;
  /// Hide() half a second from now.
  void CallHide();
  /// Gone now, without the delay or the fade.
  void HideAtOnce();
  void SetDefaultColor();

private:
  void FinishHide();
};
