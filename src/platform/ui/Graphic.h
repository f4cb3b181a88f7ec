#pragma once
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/reflect/EnumNames.h"

namespace platform {

class Painter;
class RectTransform;

/// How a UI graphic is shaded.
enum class UiMaterial { Normal, Grey };

template <>
struct EnumNames<UiMaterial> {
  static constexpr EnumEntry entries[] = {{"Normal", 0}, {"Grey", 1}};
};

/// Base of UI elements that draw in their rectangle (images, texts).
class Graphic : public Component {
  TF_COMPONENT(Graphic)
public:
  Color color;                              ///< tint, alpha included
  bool raycastTarget = true;                ///< takes pointers (and blocks what is under it)
  UiMaterial material = UiMaterial::Normal; ///< Grey draws it desaturated

  void SetGrey(bool grey) { material = grey ? UiMaterial::Grey : UiMaterial::Normal; }
  void SetAlpha(float a) { color.a = a; }
  void SetRaycastTarget(bool on) { raycastTarget = on; }
  /// Tint and grey set by a button's state on top of the configured look.
  Color stateTint;
  bool stateGrey = false;

  RectTransform* rectTransform() const;
  bool HitTest(Vec2 screen) const;
  /// Draws in the element's screen rectangle with the subtree's group alpha.
  virtual void DrawGraphic(Painter& painter, float groupAlpha) = 0;
  void Awake() override;

protected:
  /// The colour to draw with: tint × state × group alpha.
  Color DrawColor(float groupAlpha) const;
  bool grey() const { return material == UiMaterial::Grey || stateGrey; }
};

} // namespace platform
