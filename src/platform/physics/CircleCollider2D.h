#pragma once
#include "platform/physics/Collider2D.h"

namespace platform {

class ConfigCheck;

/// A circle around the object's origin (plus offset); scales with the larger axis.
class CircleCollider2D : public Collider2D {
  TF_COMPONENT(CircleCollider2D)
public:
  float radius = 0.5f; ///< before scale

  void Shapes(std::vector<ColliderShape>& out) const override;
  /// A shape needs a size: none or a negative one is refused when its file loads.
  void CheckConfig(ConfigCheck& check) const;

protected:
  bool ShapeFieldsChanged() const override { return radius != builtRadius_; }
  void RememberShapeFields() override { builtRadius_ = radius; }

private:
  float builtRadius_ = 0;
};

} // namespace platform
