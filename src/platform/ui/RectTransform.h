#pragma once
#include "platform/math/Vec2.h"
#include "platform/object/Component.h"
#include "platform/render/Rect.h"

namespace platform {

/// The rectangle of a UI element, laid out in its parent's rectangle.
/// The element's local position is kept equal to anchor point + `anchoredPosition`; moving the
/// object's transform by code moves `anchoredPosition` with it.
class RectTransform : public Component {
  TF_COMPONENT(RectTransform)
public:
  Vec2 anchorMin{0.5f, 0.5f}; ///< lower-left anchor as fractions of the parent's rectangle
  Vec2 anchorMax{0.5f, 0.5f}; ///< upper-right anchor
  Vec2 pivot{0.5f, 0.5f};     ///< the element's origin as fractions of its own rectangle
  Vec2 anchoredPosition;      ///< pivot offset from the anchor point, in canvas units
  Vec2 sizeDelta{100, 100};   ///< size beyond the anchors' span, in canvas units

  /// The rectangle in the element's own space (origin at the pivot).
  Rect rect() const;
  /// Where the element is on the screen in pixels (origin bottom-left), layout brought up to date.
  Rect GetScreenRect();
  /// The screen rectangle as of the last layout.
  Rect ScreenRect() const;
  void SetSizeWithCurrentAnchors(Vec2 size);
  /// The parent's rectangle, or null at the top of the UI tree.
  RectTransform* parentRect() const;
  /// Brings this element's local position up to date with its anchors (parents first).
  void SyncChain();
  /// Writes the local position from the anchors; the parent must be up to date.
  void Sync();

private:
  Vec2 AnchorReference() const;
  Vec2 written_;
  bool synced_ = false;
};

} // namespace platform
