#pragma once
#include "platform/math/Vec2.h"
#include "platform/physics/Collider2D.h"

namespace platform {

class ConfigCheck;

/// A rectangle around the object's origin (plus offset), scaled with the object.
class BoxCollider2D : public Collider2D {
  TF_COMPONENT(BoxCollider2D)
public:
  Vec2 size{1, 1}; ///< width and height before scale

  void Shapes(std::vector<ColliderShape>& out) const override;
  /// A shape needs a size: none or a negative one is refused when its file loads.
  void CheckConfig(ConfigCheck& check) const;

protected:
  bool ShapeFieldsChanged() const override { return size != builtSize_; }
  void RememberShapeFields() override { builtSize_ = size; }

private:
  Vec2 builtSize_;
};

} // namespace platform
