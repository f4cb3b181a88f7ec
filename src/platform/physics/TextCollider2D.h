#pragma once
#include <string>
#include <vector>

#include "platform/physics/Collider2D.h"
#include "platform/render/TextAnchor.h"

namespace platform {

/// The letters of the sibling TextMesh as solid boxes, so words can be stood on. Each word's
/// glyphs merge into one box per run of equal height (a capital word is one flat top; "Up" is
/// two steps); spaces and line breaks leave gaps. Rebuilt when the text, its size or its
/// alignment changes (a localized text arrives at start).
class TextCollider2D : public Collider2D {
  TF_COMPONENT(TextCollider2D)
public:
  /// Boxes the text merges into.
  int boxCount() const;
  void Shapes(std::vector<ColliderShape>& out) const override;

protected:
  bool ShapeFieldsChanged() const override;
  void RememberShapeFields() override;

private:
  struct Built {
    std::string text;
    float characterSize = 0;
    TextAnchor alignment = TextAnchor::MiddleCenter;
  };
  Built Current() const;
  std::vector<ColliderShape> Boxes() const;

  Built built_;
};

} // namespace platform
