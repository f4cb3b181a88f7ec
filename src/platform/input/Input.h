#pragma once
#include <string_view>
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/runtime/Service.h"

namespace platform {

/// Keys by the names data and replays use ("Left", "Right", "Up", "Down", "Space", "A".."Z",
/// "0".."9", "Escape", "Return", "F1".."F12", "LeftShift"...).
using KeyName = std::string_view;

/// One finger (or the mouse) on the screen, in screen pixels: origin bottom-left, y up.
struct Pointer {
  int id = 0;                 ///< stable while the finger is down; the mouse is id 0
  Vec2 position;              ///< current screen position
  Vec2 pressPosition;         ///< where it went down
  bool held = false;          ///< down now
  bool wentDown = false;      ///< went down this frame
  bool wentUp = false;        ///< went up this frame
  bool takenByUI = false;     ///< a UI element took the press; world colliders do not see it
};

/// Keyboard, mouse and touch state for the current frame.
/// Filled from SDL events on the desktop, or from an input script in replays and tests.
class Input final : public Service {
public:
  Input();
  ~Input() override;

  static bool GetKey(KeyName key);
  static bool GetKeyDown(KeyName key);
  static bool GetKeyUp(KeyName key);
  /// Mouse button 0 (left), 1 (right), 2 (middle); touches count as button 0.
  static bool GetMouseButton(int button);
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static Vec2 mousePosition();
  /// Every pointer that is down or went up this frame.
  static const std::vector<Pointer>& pointers();

  // --- injection (replays, tests, the host's touch events) -------------
  void InjectKey(KeyName key, bool down);
  void InjectPointer(int id, Vec2 screenPosition, bool down);
  void InjectPointerMove(int id, Vec2 screenPosition);
  std::vector<Pointer>& mutablePointers();

  void PollInput() override;
  void DeliverPointers() override;
};

} // namespace platform
