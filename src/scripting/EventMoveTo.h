#pragma once
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/tween/Tween.h"

/// Moves a target's local position to one of two points at a speed.
class EventMoveTo : public platform::Component {
  TF_COMPONENT(EventMoveTo)
public:
  platform::Ref<platform::GameObject> targetObject; ///< the object moved
  platform::Vec3 pos1;                              ///< first local point
  platform::Vec3 pos2;                              ///< second local point
  float speed = 3;                                  ///< units per second
  platform::Tween tweener;                          ///< the current move

  void MoveToPos1() { MoveToPos(pos1); }
  void MoveToPos2() { MoveToPos(pos2); }
  /// Replaces the speed of later moves; a speed not above 0 is refused (logged).
  void SetSpeed(float _speed);
  void Stop() { tweener.Kill(); }

  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;

private:
  void MoveToPos(platform::Vec3 local);
};
