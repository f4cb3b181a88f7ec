#pragma once
#include <vector>

#include "platform/object/Component.h"
#include "platform/reflect/ValueType.h"
#include "platform/render/SpriteRenderer.h"

/// Endless frame-by-frame animation of a world sprite.
class SpriteAnimation : public platform::Component {
  TF_COMPONENT(SpriteAnimation)
public:
  std::vector<platform::ResourcePath> sprites; ///< the frames, in order
  platform::Ref<platform::SpriteRenderer> sr;  ///< the renderer on this object, found at start
  float rate = 0.5f;                           ///< seconds per frame
  int curIndex = 0;                            ///< the next frame

  void Start() override;
  /// Shows the next frame and schedules itself again.
  void SetImageAnimation();
};
