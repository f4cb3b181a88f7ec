#pragma once
#include <vector>

#include "platform/physics/Collider2D.h"

namespace platform {

/// The solid cells of the sibling Tilemap, merged into rectangles: runs along each row,
/// then equal runs of neighbouring rows. Built when the collider is enabled.
class TilemapCollider2D : public Collider2D {
  TF_COMPONENT(TilemapCollider2D)
public:
  /// Rectangles the solid cells merge into.
  int rectangleCount() const;
  void Shapes(std::vector<ColliderShape>& out) const override;

protected:
  bool ShapeFieldsChanged() const override { return false; }
  void RememberShapeFields() override {}
};

} // namespace platform
