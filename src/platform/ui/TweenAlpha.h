#pragma once
#include "platform/ui/UiTween.h"

namespace platform {

/// Fades the CanvasGroup on its object from `from` to `to`.
class TweenAlpha : public UiTween {
  TF_COMPONENT(TweenAlpha)
public:
  float from = 0; ///< alpha at the start
  float to = 1;   ///< alpha at the end

protected:
  void Apply(float eased) override;
};

} // namespace platform
