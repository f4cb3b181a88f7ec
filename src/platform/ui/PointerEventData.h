#pragma once
#include "platform/math/Vec2.h"

namespace platform {

class GameObject;

/// What a UI element is told about the pointer that pressed, left or released it.
struct PointerEventData {
  int pointerId = 0;                  ///< the finger (the mouse is 0)
  Vec2 position;                      ///< screen pixels, origin bottom-left
  Vec2 pressPosition;                 ///< where the pointer went down
  GameObject* pointerPress = nullptr; ///< the element that took the press
};

} // namespace platform
