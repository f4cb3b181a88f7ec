#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/ui/Image.h"

/// A drop shadow for a UI image: a tinted copy behind it that follows its placement.
class UGuiImageShadow : public platform::Component {
  TF_COMPONENT(UGuiImageShadow)
public:
  platform::Vec3 offset{3, 3, 0};                   ///< shadow position relative to the image, world units
  const platform::Color shadowColor{0, 0, 0, 0.3f}; ///< shadow tint
  platform::Ref<platform::Image> curImage;          ///< the image, found at start
  platform::Ref<platform::Image> shadowImage;       ///< the shadow copy

  void Start() override { InitShadow(); }
  void LateUpdate() override { UpdateShadow(); }
  void OnDestroy() override;
  void InitShadow();
  /// Follows position, rotation and scale; sprite, size and colour stay as created.
  void UpdateShadow();
};
