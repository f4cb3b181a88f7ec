#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"

namespace platform {

/// Scales a canvas with the screen: layouts are made for `referenceResolution` and grow or shrink
/// with the screen's width, its height, or a blend of both.
class CanvasScaler : public Component {
  TF_COMPONENT(CanvasScaler)
public:
  Vec2 referenceResolution{1334, 750}; ///< the screen size layouts are made for
  float matchWidthOrHeight = 0;        ///< 0: follow the width, 1: follow the height, between: blend

  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight = match; }
  /// Screen pixels per canvas unit on a screen of this size.
  float ScaleFactor(Vec2 screen) const { return ScaleFactor(screen, referenceResolution, matchWidthOrHeight); }
  /// The blend is taken in log space, so a screen twice as wide and half as high keeps scale 1 at 0.5.
  static float ScaleFactor(Vec2 screen, Vec2 reference, float match);
};

} // namespace platform
