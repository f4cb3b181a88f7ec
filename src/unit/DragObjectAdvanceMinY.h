#pragma once
#include "platform/object/Component.h"

/// A marker level data may put on a free drag object; it does nothing by itself.
class DragObjectAdvanceMinY : public platform::Component {
  TF_COMPONENT(DragObjectAdvanceMinY)
};
