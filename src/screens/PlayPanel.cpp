/*
 * Turns the on-screen buttons of a running level into unit movement, opens the pause and tip
 * screens, and offers one extra button whose action outside code supplies. The unit is looked up
 * through GameCtrl at each press, so a level swap needs no reconnecting of buttons. Show resets
 * what belongs to the last level before the panel comes up, and Update keeps the touch controls in
 * step with the platform and the first touch. Actions in handleEvent are not part of that reset:
 * they stay until HandleButtonRemoveEvent.
 */
#include "screens/PlayPanel.h"

#include <string>

#include "core/GameCtrl.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "screens/ClickSound.h"
#include "screens/PausePanel.h"
#include "screens/TipPanel.h"
#include "ui/ButtonDown.h"
#include "ui/ButtonPress.h"
#include "unit/UnitMovement.h"

const platform::TypeInfo& PlayPanel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<PlayPanel>("PlayPanel", &BasePanelUI::StaticType())
          .Field<&PlayPanel::tipButton>("tipButton")
          .Field<&PlayPanel::pauseButton>("pauseButton")
          .Field<&PlayPanel::leftButton>("leftButton")
          .Field<&PlayPanel::rightButton>("rightButton")
          .Field<&PlayPanel::jumpButton>("jumpButton")
          .Field<&PlayPanel::handleButton>("handleButton")
          .Field<&PlayPanel::levelIdText>("levelIdText")
          .Op<&PlayPanel::HandleButtonRemoveEvent>("HandleButtonRemoveEvent")
          .Op<&PlayPanel::ShowHandleButton>("ShowHandleButton")
          .Op<&PlayPanel::HideHandleButton>("HideHandleButton")
          .Build();
  return info;
}

void PlayPanel::Init() {
  BasePanelUI::Init();
  SetRootActive(false);
}

void PlayPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (auto* b = tipButton.Get()) b->onClick.AddListener(this, &PlayPanel::OnTipClick);
  if (auto* b = pauseButton.Get()) b->onClick.AddListener(this, &PlayPanel::OnPauseClick);
  if (auto* b = jumpButton.Get()) b->onButtonDown.AddListener(this, &PlayPanel::OnJumpDown);
  // Both direction buttons share OnMoveReleased, so letting go of either one sends direction 0,
  // whichever way the unit was walking.
  if (auto* b = leftButton.Get()) {
    b->m_voidEvent.AddListener(this, &PlayPanel::OnLeftHeld);
    b->m_ExitEvent.AddListener(this, &PlayPanel::OnMoveReleased);
  }
  if (auto* b = rightButton.Get()) {
    b->m_voidEvent.AddListener(this, &PlayPanel::OnRightHeld);
    b->m_ExitEvent.AddListener(this, &PlayPanel::OnMoveReleased);
  }
  if (auto* b = handleButton.Get()) b->onButtonDown.AddListener(this, &PlayPanel::OnHandleDown);
}

void PlayPanel::Show() {
  // A finger still down from the last level must not walk the unit on in the new one.
  if (auto* b = leftButton.Get()) b->SetIsPress(false);
  if (auto* b = rightButton.Get()) b->SetIsPress(false);
  GameCtrl* ctrl = GameCtrl::Instance();
  // Chapter 2, level 5 reads "2-5". The ids are taken from GameCtrl, so they must already be those
  // of the new level when Show is called.
  if (auto* t = levelIdText.Get())
    t->SetText(std::to_string(ctrl->curChapterId) + "-" + std::to_string(ctrl->curLevelId));
  // The extra button starts each showing hidden. A ShowHandleButton call made before Show is
  // undone here, so a level that wants the button has to ask for it afterwards.
  HideHandleButton();
  ShowTouchControls();
  BasePanelUI::Show();
}

// The pointer leads into the button itself: it is null when no rightButton is set and must not be
// kept longer than the button lives. The panel's own OnMoveReleased listens on the same event, so
// clearing all its listeners would also stop the unit from halting on release.
platform::VoidEvent* PlayPanel::RightButtonUp() {
  ButtonPress* button = rightButton.Get();
  return button ? &button->m_ExitEvent : nullptr;
}

// Checked every frame because the first touch on a desktop can come in the middle of a level.
void PlayPanel::Update() { ShowTouchControls(); }

// On the desktop the keyboard steers; the move and jump buttons would only cover the level, so
// they come up once a finger has touched the screen. Devices always show them.
void PlayPanel::ShowTouchControls() {
  bool show = platform::Runtime::Current().options().platform != "desktop" || platform::Input::touchSeen();
  // The casts give the two button classes one element type for the list. Unset buttons enter it as
  // null and are skipped, and SetActive is called only on a real change, as this runs each frame.
  for (platform::Component* b :
       {static_cast<platform::Component*>(leftButton.Get()), static_cast<platform::Component*>(rightButton.Get()),
        static_cast<platform::Component*>(jumpButton.Get())})
    if (b && b->gameObject()->activeSelf() != show) b->gameObject()->SetActive(show);
}

void PlayPanel::HandleButtonAddEvent(std::function<void()> ua) {
  platform::Log::Info("add event");
  // They are only ever removed all together, so they share one identity.
  handleEvent.AddListener(platform::ListenerKey{this, {}}, std::move(ua));
}

// Drops the actions but leaves the button as it is; hiding it takes a separate HideHandleButton
// call.
void PlayPanel::HandleButtonRemoveEvent() {
  platform::Log::Info("remove event");
  handleEvent.RemoveAllListeners();
}

void PlayPanel::ShowHandleButton() {
  if (auto* b = handleButton.Get()) b->gameObject()->SetActive(true);
}

void PlayPanel::HideHandleButton() {
  if (auto* b = handleButton.Get()) b->gameObject()->SetActive(false);
}

void PlayPanel::OnTipClick() {
  ClickSound::Play();
  platform::Log::Info("tip button press");
  if (auto* tip = GameCtrl::Instance()->tipPanel.Get()) tip->Show();
}

void PlayPanel::OnPauseClick() {
  ClickSound::Play();
  platform::Log::Info("pause button press");
  // This panel stays up beneath the pause screen; the change to GamePause happens in
  // PausePanel::Show.
  if (auto* pause = GameCtrl::Instance()->pausePanel.Get()) pause->Show();
}

void PlayPanel::OnJumpDown() {
  platform::Log::Info("jump button button press");
  if (auto* unit = GameCtrl::Instance()->curUnit.Get()) unit->Jump();
}

// -1 walks left, 1 walks right and 0 stops. With no current unit the press is ignored.
void PlayPanel::MoveUnit(float direction) {
  if (auto* unit = GameCtrl::Instance()->curUnit.Get()) unit->Move(direction);
}

void PlayPanel::OnLeftHeld() { MoveUnit(-1); }

void PlayPanel::OnRightHeld() { MoveUnit(1); }

void PlayPanel::OnMoveReleased() { MoveUnit(0); }

void PlayPanel::OnHandleDown() { handleEvent.Invoke(); }
