#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

/// Moves this object by a local offset, clamped per axis to a range.
class EventMoveAddLimit : public platform::Component {
  TF_COMPONENT(EventMoveAddLimit)
public:
  platform::Vec3 moveAdd;                           ///< local offset of one move
  bool limitX = false;                              ///< clamp x to minX..maxX
  float minX = 0;                                   ///< lowest local x
  float maxX = 0;                                   ///< highest local x
  bool limitY = false;                              ///< clamp y to minY..maxY
  float minY = 0;                                   ///< lowest local y
  float maxY = 0;                                   ///< highest local y
  float speed = 1;                                  ///< units per second
  bool playOnStart = false;                         ///< moves when the level starts
  platform::Tween m_tweener;                        ///< the current move
  platform::VoidEvent m_FinishEvent;                ///< invoked when a move completes
  platform::Ease moveEase = platform::Ease::Linear; ///< ease of every move

  void Start() override;
  /// Replaces the current move with one by moveAdd, stopping at the limits.
  void Play();
  void Stop();
  void MoveAddX(float moveAddX);
  void MoveAddY(float moveAddY);
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
