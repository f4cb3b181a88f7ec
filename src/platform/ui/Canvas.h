#pragma once
#include <vector>

#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/render/Overlay.h"

namespace platform {

/// The root of a screen-space UI tree, drawn over the world; children draw in sibling order.
/// Its object is placed so that world units below it are screen pixels (origin bottom-left),
/// scaled by the CanvasScaler on the same object.
class Canvas : public Component, public Overlay {
  TF_COMPONENT(Canvas)
public:
  int sortingOrder = 0; ///< canvases draw and take pointers in this order (higher on top)

  /// Screen pixels per canvas unit.
  float scaleFactor() const;
  /// Sizes and places the canvas for the current screen.
  void FitToScreen();
  /// Brings every rectangle of the tree up to date (grids arrange their children).
  void Layout();
  /// The topmost element under a screen point that takes pointers, or null.
  GameObject* Raycast(Vec2 screen);
  /// With a bake-only painter, notes the art of the tree, shown or not, so that a panel's first
  /// showing finds it ready.
  static void BakeArt(GameObject& root, Painter& painter);
  /// Enabled canvases that are not inside another canvas.
  static const std::vector<Canvas*>& roots();

  int overlayOrder() const override { return sortingOrder; }
  void DrawOverlay(Painter& painter) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
};

} // namespace platform
