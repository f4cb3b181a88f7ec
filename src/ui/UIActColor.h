#pragma once
#include "platform/math/Color.h"
#include "ui/UIAct.h"

/// Tweens the colour of the rectangle's graphic.
class UIActColor : public UIAct {
public:
  UIActColor(
      platform::RectTransform* _rectTransform, platform::Color _startColor, platform::Color _endColor, float _duration)
      : UIAct(_rectTransform, _duration), m_startColor(_startColor), m_endColor(_endColor) {}

protected:
  platform::Tween StartTween(platform::RectTransform& rect) override;

private:
  platform::Color m_startColor; ///< colour at the start
  platform::Color m_endColor;   ///< colour at the end
};
