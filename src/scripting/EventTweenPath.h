#pragma once
#include <vector>

#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/tween/LoopType.h"

/// Moves this object along the world positions of marker objects.
class EventTweenPath : public platform::Component {
  TF_COMPONENT(EventTweenPath)
public:
  bool moveOnStart = true;                                   ///< starts moving when the level starts
  bool loop = true;                                          ///< endless loops of loopType
  std::vector<platform::Ref<platform::GameObject>> paths;    ///< the markers, in order
  float dur = 0;                                             ///< seconds for the whole path
  platform::LoopType loopType = platform::LoopType::Restart; ///< how a loop starts again
  std::vector<platform::Vec3> listV3;                        ///< marker positions taken at start

  void Start() override;
  /// Starts another move along the points; earlier ones keep running.
  void StartMove();
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
