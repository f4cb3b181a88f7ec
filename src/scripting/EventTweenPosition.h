#pragma once
#include "platform/event/VoidEvent.h"
#include "platform/math/Vec3.h"
#include "platform/object/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

/// Moves a target's local position forward to endPos and back to starPos, once or in a loop.
class EventTweenPosition : public platform::Component {
  TF_COMPONENT(EventTweenPosition)
public:
  platform::Ref<platform::GameObject> targetObject;     ///< the object moved
  platform::Tween tweener1;                             ///< the forward move, kept for replays
  platform::Tween tweener2;                             ///< the backward move, kept for replays
  platform::Vec3 starPos;                               ///< local point the backward move ends at
  platform::Vec3 endPos;                                ///< local point the forward move ends at
  float forwardTime = 0;                                ///< seconds of the forward move
  float backwardTime = 0;                               ///< seconds of the backward move
  platform::Ease forwardEase = platform::Ease::Linear;  ///< ease of the forward move
  platform::Ease backwardEase = platform::Ease::Linear; ///< ease of the backward move
  bool loop = false;                                    ///< forward and back without end
  bool playOnStart = false;                             ///< plays when the level starts
  float playOnStartDelay = 0;                           ///< seconds before that first play
  bool haveCallBack = true;                             ///< a finished move starts the next one
  float forwardDelay = 0;                               ///< seconds between a backward and the next forward move
  float backwardDelay = 0;                              ///< seconds between a forward and the backward move
  platform::VoidEvent m_FinishEvent;                    ///< invoked when a cycle without loop ends

  void Start() override;
  void Update() override;

  void Play() { PlayForward(); }
  void PlayForward();
  void PlayBackward();
  /// Kills both moves and the wait between them; the next Play makes new ones from the current position.
  void Stop();
  void SetStartPos();
  void OnTweener1Complete();
  void Tweener1Complete();
  void OnTweener2Complete();
  void Tweener2Complete() { Play(); }
  platform::Tween GetTweener1();
  platform::Tween GetTweener2();

  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;

private:
  platform::Tween MakeMove(platform::Vec3 to, float duration, platform::Ease ease, void (EventTweenPosition::*done)());

  bool designerKey_ = false; ///< debug builds only: P replays the move
};
