#pragma once
#include "platform/ui/Image.h"
#include "ui/FrameCycle.h"

/// Endless frame-by-frame animation of a UI image, each frame at its native size.
class ImageAnimation : public FrameCycle {
  TF_COMPONENT(ImageAnimation)
public:
  platform::Ref<platform::Image> mImage; ///< the image on this object, found at start

protected:
  bool FindPicture() override;
  bool ShowFrame(const platform::ResourcePath& frame) override;
};
