#pragma once
#include "platform/render/SpriteRenderer.h"
#include "ui/FrameCycle.h"

/// Endless frame-by-frame animation of a world sprite.
class SpriteAnimation : public FrameCycle {
  TF_COMPONENT(SpriteAnimation)
public:
  platform::Ref<platform::SpriteRenderer> sr; ///< the renderer on this object, found at start

protected:
  bool FindPicture() override;
  bool ShowFrame(const platform::ResourcePath& frame) override;
};
