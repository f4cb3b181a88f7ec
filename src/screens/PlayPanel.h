#pragma once
#include <functional>

#include "core/PlayControls.h"
#include "platform/event/VoidEvent.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/BasePanelUI.h"

class ButtonPress;
class ButtonDown;

/// The overlay of a running level: touch controls, pause and tip buttons, the level label.
class PlayPanel : public BasePanelUI, public PlayControls {
  TF_COMPONENT(PlayPanel)
public:
  using BasePanelUI::Show;

  platform::Ref<platform::Button> tipButton;   ///< opens the tip screen
  platform::Ref<platform::Button> pauseButton; ///< opens the pause screen
  platform::Ref<ButtonPress> leftButton;       ///< hold to walk left
  platform::Ref<ButtonPress> rightButton;      ///< hold to walk right
  platform::Ref<ButtonDown> jumpButton;        ///< press to jump
  platform::Ref<ButtonDown> handleButton;      ///< shown by level script when it needs one
  platform::Ref<platform::Text> levelIdText;   ///< "chapter-level" label
  platform::VoidEvent handleEvent;             ///< run when handleButton is pressed; filled by level script

  void Init() override;
  void BtnEvent() override;
  void Show() override;
  void Update() override;
  platform::VoidEvent* RightButtonUp() override;
  void HandleButtonAddEvent(std::function<void()> ua) override;
  void HandleButtonRemoveEvent() override;
  void ShowHandleButton() override;
  void HideHandleButton() override;

private:
  void ShowTouchControls();
  void OnTipClick();
  void OnPauseClick();
  void OnJumpDown();
  void OnLeftHeld();
  void OnRightHeld();
  void OnMoveReleased();
  void OnHandleDown();
  static void MoveUnit(float direction);
};
