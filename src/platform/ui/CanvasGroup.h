#pragma once
#include "platform/object/Component.h"

namespace platform {

/// Fades, disables or makes click-through a whole UI subtree.
class CanvasGroup : public Component {
  TF_COMPONENT(CanvasGroup)
public:
  float alpha = 1;            ///< multiplies the alpha of everything below
  bool interactable = true;   ///< false: buttons below do not click
  bool blocksRaycasts = true; ///< false: pointers pass through the subtree

  void SetAlpha(float a) { alpha = a; }
  void SetInteractable(bool on) { interactable = on; }
  void SetBlocksRaycasts(bool on) { blocksRaycasts = on; }
};

} // namespace platform
