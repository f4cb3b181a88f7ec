#pragma once
#include "ui/UIAct.h"

/// Tweens the rectangle's uniform scale.
class UIActScale : public UIAct {
public:
  UIActScale(platform::RectTransform* _rectTransform, float _startScale, float _endScale, float _duration)
      : UIAct(_rectTransform, _duration), m_startScale(_startScale), m_endScale(_endScale) {}

protected:
  platform::Tween StartTween(platform::RectTransform& rect) override;

private:
  float m_startScale = 1; ///< scale at the start, on every axis
  float m_endScale = 1;   ///< scale at the end
};
