#pragma once
#include "unit/DragObject.h"

/// Dragged freely with a finger until it is closed for the rest of the level.
class DragObjectAdvance : public DragObject {
  TF_COMPONENT(DragObjectAdvance)
public:
  bool closed = false; ///< once set, drags no longer move the object

  void Close() { closed = true; }

protected:
  void MoveTo(platform::Vec3 p) override;
};
