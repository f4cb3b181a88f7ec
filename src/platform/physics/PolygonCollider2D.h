#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/physics/Collider2D.h"

namespace platform {

/// A simple polygon (convex or not) in the object's space. Also serves as a plain shape
/// (the camera's confining area) through worldPoints() and OverlapPoint(), enabled or not.
class PolygonCollider2D : public Collider2D {
  TF_COMPONENT(PolygonCollider2D)
public:
  std::vector<Vec2> points; ///< outline, either winding, before offset and scale

  /// The outline in world space.
  std::vector<Vec2> worldPoints() const;
  /// Convex pieces: the outline itself when it is convex with at most 8 points, else triangles.
  void Shapes(std::vector<ColliderShape>& out) const override;

protected:
  bool ShapeFieldsChanged() const override { return points != builtPoints_; }
  void RememberShapeFields() override { builtPoints_ = points; }

private:
  std::vector<Vec2> builtPoints_;
};

} // namespace platform
