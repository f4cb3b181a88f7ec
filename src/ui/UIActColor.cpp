/*
 * Sets the start colour on the rectangle's graphic and tweens it to the end colour through a
 * getter and a setter.
 */
#include "ui/UIActColor.h"

#include "platform/object/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Graphic.h"

platform::Tween UIActColor::StartTween(platform::RectTransform& rect) {
  platform::Graphic* graphic = rect.gameObject()->GetComponent<platform::Graphic>();
  if (!graphic) return {};
  graphic->color = m_startColor;
  // The lambdas outlive this call, so they capture a reference they can test, not the raw pointer.
  platform::Ref<platform::Graphic> g(graphic);
  return platform::Tweens::To<platform::Color>(
      [g] { return g ? g->color : platform::Color{}; },
      [g](platform::Color c) {
        if (g) g->color = c;
      },
      m_endColor, m_duration, graphic);
}
