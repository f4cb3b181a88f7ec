#pragma once
#include "core/Event.h"
#include "platform/event/VoidEvent.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

/// Moves this object by a world offset at a speed; can pause and resume with the game.
class EventMoveAdd : public platform::Component {
  TF_COMPONENT(EventMoveAdd)
public:
  platform::Vec3 moveAdd;                           ///< world offset of one move
  float speed = 1;                                  ///< units per second
  bool playOnStart = false;                         ///< moves when the level starts
  platform::Tween m_tweener;                        ///< the newest move
  platform::VoidEvent m_FinishEvent;                ///< invoked when a move completes
  platform::Ease moveEase = platform::Ease::Linear; ///< ease of every move
  platform::Vec3 startPos;                          ///< world position at start
  bool stopOnStateChange = false;                   ///< pause while the game is not running

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  /// Starts a move by moveAdd from where the object is; an earlier move keeps running.
  void Play();
  void Stop();
  void MoveAddX(float moveAddX);
  void MoveAddY(float moveAddY);
  void ResetPos();
  /// Handler of "event_game_state_change": Game toggles the move's pause, any other state pauses it.
  void OnGameStateChange(platform::Object* sender, const TovuEvent::Event& eArgs);
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
