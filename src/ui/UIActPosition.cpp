/*
 * Moves the object to the start position at once, then returns a tween to the end position.
 */
#include "ui/UIActPosition.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"

platform::Tween UIActPosition::StartTween(platform::RectTransform& rect) {
  platform::GameObject* object = rect.gameObject();
  object->SetLocalPosition(m_startPosition);
  return platform::Tweens::LocalMoveTo(object, m_endPosition, m_duration);
}
