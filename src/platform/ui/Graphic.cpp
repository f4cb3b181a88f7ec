/*
 * Holds what drawable UI elements share: a rectangle, a hit test against it and the blending of
 * their colour.
 */
#include "platform/ui/Graphic.h"

#include "platform/object/GameObject.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/ui/RectTransform.h"

namespace platform {

const TypeInfo& Graphic::StaticType() {
  static const TypeInfo info =
      TypeBuilder<Graphic>("Graphic", &Component::StaticType())
          .Field<&Graphic::color>("color")
          .Field<&Graphic::raycastTarget>("raycastTarget")
          .Field<&Graphic::material>("material")
          .Op<&Graphic::SetGrey>("SetGrey")
          .Op<&Graphic::SetAlpha>("SetAlpha")
          .Op<&Graphic::SetRaycastTarget>("SetRaycastTarget")
          .Build();
  return info;
}

void Graphic::Awake() {
  // Adds the rectangle only when the object has none, so an existing one keeps its settings.
  if (!rectTransform()) gameObject()->AddComponent<RectTransform>();
}

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

bool Graphic::HitTest(Vec2 screen) const {
  RectTransform* rt = rectTransform();
  // Without a rectangle nothing is hit.
  return rt && rt->ScreenRect().Contains(screen);
}

Color Graphic::DrawColor(float groupAlpha) const {
  // Multiplied per channel: alpha 0.8 with a state alpha of 0.5 in a group at 0.5 draws at 0.2.
  // Group alpha leaves red, green and blue untouched.
  return {color.r * stateTint.r, color.g * stateTint.g, color.b * stateTint.b, color.a * stateTint.a * groupAlpha};
}

} // namespace platform
