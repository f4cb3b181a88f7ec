/*
 * Applies the start scale to all three axes at once, then returns a tween to the end scale.
 */
#include "ui/UIActScale.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"

platform::Tween UIActScale::StartTween(platform::RectTransform& rect) {
  platform::GameObject* object = rect.gameObject();
  object->SetLocalScale({m_startScale, m_startScale, m_startScale});
  return platform::Tweens::ScaleTo(object, m_endScale, m_duration);
}
