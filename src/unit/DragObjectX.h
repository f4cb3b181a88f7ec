#pragma once
#include "unit/DragObject.h"

/// Dragged along x only, within a world range.
class DragObjectX : public DragObject {
  TF_COMPONENT(DragObjectX)
public:
  float edgeMinX = 0; ///< smallest world x
  float edgeMaxX = 0; ///< largest world x

protected:
  void MoveTo(platform::Vec3 p) override;
};
