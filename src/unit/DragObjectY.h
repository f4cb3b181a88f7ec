#pragma once
#include "unit/DragObject.h"

/// Dragged along y only, within a world range.
class DragObjectY : public DragObject {
  TF_COMPONENT(DragObjectY)
public:
  float edgeBottomY = 0; ///< smallest world y
  float edgeTopY = 0;    ///< largest world y

protected:
  void MoveTo(platform::Vec3 p) override;
};
