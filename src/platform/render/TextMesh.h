#pragma once
#include <string>

#include "platform/math/Color.h"
#include "platform/object/Component.h"
#include "platform/render/Drawable.h"
#include "platform/render/TextAnchor.h"

namespace platform {

/// Text placed in the world (signs, hints), anchored at its object's position.
class TextMesh : public Component, public Drawable {
  TF_COMPONENT(TextMesh)
public:
  std::string text;                                ///< UTF-8; "\n" breaks lines
  float characterSize = 0.4f;                      ///< font size in world units
  Color color{0.169f, 0.176f, 0.259f, 1};          ///< tint, alpha included
  TextAnchor alignment = TextAnchor::MiddleCenter; ///< which point of the block sits at the position
  std::string sortingLayer = "Front";              ///< draw group
  int sortingOrder = 0;                            ///< order within the group

  void SetText(std::string_view t) { text = t; }

  void OnEnable() override { Show(); }
  void OnDisable() override { Hide(); }

  const std::string& drawLayer() const override { return sortingLayer; }
  int drawOrder() const override { return sortingOrder; }
  const GameObject* drawObject() const override { return gameObject(); }
  bool WorldBounds(Painter& painter, Rect& out) override;
  void Draw(Painter& painter) override;

private:
  int PixelSize(const Painter& painter) const;
};

} // namespace platform
