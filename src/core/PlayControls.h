#pragma once
#include <functional>

namespace platform {
class VoidEvent;
}

/// What level scripting may ask of the play screen, so that it never needs to know the screen.
class PlayControls {
public:
  virtual ~PlayControls() = default;
  /// Invoked when the move-right button is released or left; null when the screen has none.
  virtual platform::VoidEvent* RightButtonUp() = 0;
  virtual void ShowHandleButton() = 0;
  virtual void HideHandleButton() = 0;
  /// Adds what a press of the handle button runs; all of it is removed together.
  virtual void HandleButtonAddEvent(std::function<void()> ua) = 0;
  virtual void HandleButtonRemoveEvent() = 0;
};
