#pragma once
#include "core/EAdjustPosition.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"

/// Snaps this object to a border of the camera view.
class EventAdjustPos : public platform::Component {
  TF_COMPONENT(EventAdjustPos)
public:
  bool adjustOnStart = false;                       ///< snaps half a second after start
  EAdjustPosition ePosition = EAdjustPosition::TOP; ///< the border
  platform::Vec3 offset;                            ///< added to the border point

  void Start() override;
  void SetPosition();
};
