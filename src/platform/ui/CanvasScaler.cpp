/*
 * Computes the canvas scale as a weighted mean of the width and height ratios, taken in log space.
 */
#include "platform/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "platform/reflect/TypeInfo.h"

namespace platform {

const TypeInfo& CanvasScaler::StaticType() {
  static const TypeInfo info =
      TypeBuilder<CanvasScaler>("CanvasScaler", &Component::StaticType())
          .Field<&CanvasScaler::referenceResolution>("referenceResolution")
          .Field<&CanvasScaler::matchWidthOrHeight>("matchWidthOrHeight")
          .Op<&CanvasScaler::SetMatchWidthOrHeight>("SetMatchWidthOrHeight")
          .Build();
  return info;
}

float CanvasScaler::ScaleFactor(Vec2 screen, Vec2 reference, float match) {
  // Keeps zero and negative sizes away from the division and the logarithm.
  if (reference.x <= 0 || reference.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float m = std::clamp(match, 0.0f, 1.0f);
  float logWidth = std::log2(screen.x / reference.x);
  float logHeight = std::log2(screen.y / reference.y);
  // With a 1334 x 750 reference and a 2668 x 750 screen the logs are 1 and 0: match 0 gives 2,
  // match 1 gives 1, and 0.5 gives about 1.41.
  return std::exp2(logWidth + (logHeight - logWidth) * m);
}

} // namespace platform
