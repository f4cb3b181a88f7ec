#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/ui/Image.h"

/// Endless frame-by-frame animation of a UI image.
class ImageAnimation : public platform::Component {
  TF_COMPONENT(ImageAnimation)
public:
  std::vector<platform::ResourcePath> sprites; ///< the frames, in order
  platform::Ref<platform::Image> mImage;       ///< the image on this object, found at start
  float rate = 0.5f;                           ///< seconds per frame
  int curIndex = 0;                            ///< the next frame

  void Start() override;
  /// Shows the next frame (at its native size) and schedules itself again.
  void SetImageAnimation();
};
