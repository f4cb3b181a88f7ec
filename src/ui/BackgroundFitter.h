#pragma once
#include <string>

#include "platform/object/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

/// Sizes a background picture to the screen area, keeping its aspect ratio: the full width on an
/// upright area; on a sideways one the full height when the picture is wider than the screen,
/// else the full width pinned to the top.
class BackgroundFitter : public platform::Component {
  TF_COMPONENT(BackgroundFitter)
public:
  platform::Ref<platform::RectTransform> m_uiCanvasRect; ///< the screen area (the root canvas)
  platform::Ref<platform::RectTransform> m_painting;     ///< the fitted element
  platform::Ref<platform::Image> m_image;                ///< the fitted element's image

  void Awake() override;
  void Start() override;
  /// Optionally swaps the picture ("" keeps it), then refits.
  void SetImageSize(std::string _sprite);

private:
  /// Finds the element, its image and the screen area, where not yet known.
  void Resolve();
};
