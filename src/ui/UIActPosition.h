#pragma once
#include "platform/math/Vec3.h"
#include "ui/UIAct.h"

/// Tweens the rectangle's local position.
class UIActPosition : public UIAct {
public:
  UIActPosition(platform::RectTransform* _rectTransform, platform::Vec3 _startPosition, platform::Vec3 _endPosition,
                float _duration)
      : UIAct(_rectTransform, _duration), m_startPosition(_startPosition), m_endPosition(_endPosition) {}

protected:
  platform::Tween StartTween(platform::RectTransform& rect) override;

private:
  platform::Vec3 m_startPosition; ///< local position at the start
  platform::Vec3 m_endPosition;   ///< local position at the end
};
