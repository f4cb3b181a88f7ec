#pragma once
#include "core/EAdjustPosition.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"

/// Snaps its object to a border of the camera view shortly after the level starts.
class AdjustPosition : public platform::Component {
  TF_COMPONENT(AdjustPosition)
public:
  /// Delay before snapping: the camera is fitted to the screen first.
  static constexpr float kDelaySeconds = 0.5f;

  EAdjustPosition ePosition = EAdjustPosition::TOP; ///< the border to snap to
  platform::Vec3 offset;                            ///< added to the snapped position

  void Start() override;
  void SetPosition();
};
