/*
 * Compares the screen's sides and makes the canvas scaler follow either the width (match 0) or the
 * height (match 1).
 */
#include "ui/UICanvasScaler.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/render/Screen.h"

const platform::TypeInfo& UICanvasScaler::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<UICanvasScaler>("UICanvasScaler", &Component::StaticType())
          .Op<&UICanvasScaler::SetCanvasScaler>("SetCanvasScaler")
          .Build();
  return info;
}

void UICanvasScaler::SetCanvasScaler() {
  canvasScaler = platform::Ref<platform::CanvasScaler>(GetComponent<platform::CanvasScaler>());
  canvasRectTransform = platform::Ref<platform::RectTransform>(GetComponent<platform::RectTransform>());
  platform::CanvasScaler* scaler = canvasScaler.Get();
  if (!scaler) return;
  float width = static_cast<float>(platform::Screen::width());
  float height = static_cast<float>(platform::Screen::height());
  // An upright 1080 x 2400 screen gives 2.22, so match 0; 1536 x 2048 gives 1.33, so match 1.
  // Sideways the results swap: 2400 x 1080 gives match 1. A square screen takes neither branch and
  // keeps the scaler's present match.
  if (height > width) scaler->SetMatchWidthOrHeight(height / width >= ScreenMiddleRate ? 0.0f : 1.0f);
  else if (width > height) scaler->SetMatchWidthOrHeight(width / height >= ScreenMiddleRate ? 1.0f : 0.0f);
}

float UICanvasScaler::CanvasWidth() const {
  platform::RectTransform* rect = canvasRectTransform.Get();
  // Zero when the rectangle was not found or no longer exists.
  return rect ? rect->sizeDelta.x : 0;
}

float UICanvasScaler::CanvasHeight() const {
  platform::RectTransform* rect = canvasRectTransform.Get();
  return rect ? rect->sizeDelta.y : 0;
}
