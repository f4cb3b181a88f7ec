#pragma once
#include "platform/object/Component.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

/// Makes the root canvas scale with the screen's short side on long screens (ratio ≥ 1.778)
/// and with its long side on all others.
class UICanvasScaler : public platform::Component {
  TF_COMPONENT(UICanvasScaler)
public:
  platform::Ref<platform::CanvasScaler> canvasScaler;         ///< the scaler on this object, found at start
  platform::Ref<platform::RectTransform> canvasRectTransform; ///< this object's rectangle
  const float ScreenMiddleRate = 1.778f;                      ///< long side / short side threshold

  void Start() override { SetCanvasScaler(); }
  void SetCanvasScaler();
  float CanvasWidth() const;
  float CanvasHeight() const;
};
