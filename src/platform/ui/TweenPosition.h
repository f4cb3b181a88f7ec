#pragma once
#include "platform/math/Vec2.h"
#include "platform/ui/UiTween.h"

namespace platform {

/// Slides the element's anchored position from `from` to `to`.
class TweenPosition : public UiTween {
  TF_COMPONENT(TweenPosition)
public:
  Vec2 from; ///< anchored position at the start
  Vec2 to;   ///< anchored position at the end

protected:
  void Apply(float eased) override;
};

} // namespace platform
