#pragma once
#include "platform/object/Ref.h"
#include "platform/tween/Ease.h"
#include "platform/tween/LoopType.h"
#include "platform/tween/Tween.h"
#include "platform/ui/RectTransform.h"
#include "ui/Act.h"

/// Base of the actions that animate one interface rectangle with a tween; they end with it.
class UIAct : public Act {
public:
  explicit UIAct(platform::RectTransform* rectTransform, float duration)
      : m_rectTransform(rectTransform), m_duration(duration) {}
  ~UIAct() override { m_tween.Kill(); }

  void Play() override;
  void Stop() override;
  void Release() override;
  void SetEaseType(platform::Ease ease) { easeType = ease; }
  void SetLoopStyle(platform::LoopType style) { loopStyle = style; }

  platform::Ease easeType = platform::Ease::Linear;           ///< copied into each tween started
  platform::LoopType loopStyle = platform::LoopType::Restart; ///< copied into each tween started

protected:
  /// Puts the start value on the rectangle and tweens to the end value over `m_duration`.
  virtual platform::Tween StartTween(platform::RectTransform& rect) = 0;

  platform::Ref<platform::RectTransform> m_rectTransform; ///< what is animated
  float m_duration = 0;                                   ///< seconds
  platform::Tween m_tween;                                ///< the tween started last
};
