/*
 * Runs a target between two local points with two tweens that are kept and replayed. A finished
 * move calls its completion handler, which starts the opposite move at once or after a delay:
 * forward leads to backward, and backward leads to forward again if loop is set, or else to
 * m_FinishEvent. Stop breaks this chain and drops both tweens, so that the next play builds new
 * ones.
 */
#include "scripting/EventTweenPosition.h"

#include "core/Main.h"
#include "platform/input/Input.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventTweenPosition::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventTweenPosition>("EventTweenPosition", &Component::StaticType())
          .Field<&EventTweenPosition::targetObject>("targetObject")
          .Field<&EventTweenPosition::starPos>("starPos")
          .Field<&EventTweenPosition::endPos>("endPos")
          .Field<&EventTweenPosition::forwardTime>("forwardTime")
          .Field<&EventTweenPosition::backwardTime>("backwardTime")
          .Field<&EventTweenPosition::forwardEase>("forwardEase")
          .Field<&EventTweenPosition::backwardEase>("backwardEase")
          .Field<&EventTweenPosition::loop>("loop")
          .Field<&EventTweenPosition::playOnStart>("playOnStart")
          .Field<&EventTweenPosition::playOnStartDelay>("playOnStartDelay")
          .Field<&EventTweenPosition::haveCallBack>("haveCallBack")
          .Field<&EventTweenPosition::forwardDelay>("forwardDelay")
          .Field<&EventTweenPosition::backwardDelay>("backwardDelay")
          .Field<&EventTweenPosition::m_FinishEvent>("m_FinishEvent")
          .Op<&EventTweenPosition::Play>("Play")
          .Op<&EventTweenPosition::PlayForward>("PlayForward")
          .Op<&EventTweenPosition::PlayBackward>("PlayBackward")
          .Op<&EventTweenPosition::Stop>("Stop")
          .Op<&EventTweenPosition::SetStartPos>("SetStartPos")
          .Op<&EventTweenPosition::OnTweener1Complete>("OnTweener1Complete")
          .Op<&EventTweenPosition::Tweener1Complete>("Tweener1Complete")
          .Op<&EventTweenPosition::OnTweener2Complete>("OnTweener2Complete")
          .Op<&EventTweenPosition::Tweener2Complete>("Tweener2Complete")
          .Check<&EventTweenPosition::CheckConfig>()
          .Build();
  return info;
}

void EventTweenPosition::CheckConfig(platform::ConfigCheck& check) const {
  check.Present("targetObject", targetObject);
  check.NotNegative("forwardTime", forwardTime);
  check.NotNegative("backwardTime", backwardTime);
  check.NotNegative("playOnStartDelay", playOnStartDelay);
  check.NotNegative("forwardDelay", forwardDelay);
  check.NotNegative("backwardDelay", backwardDelay);
}

void EventTweenPosition::Start() {
  // Read once here, so a later change of isDebug does not reach this component.
  designerKey_ = Main::Instance()->isDebug;
  if (playOnStart) Invoke("Play", playOnStartDelay);
}

void EventTweenPosition::Update() {
  // A designer's key for trying the move while building the level; P also jumps, so players
  // never get it.
  if (designerKey_ && platform::Input::GetKeyDown("P")) Play();
}

void EventTweenPosition::PlayForward() {
  // The first play only creates the tween, which starts by itself; later plays restart the one
  // that is kept.
  if (!tweener1) {
    tweener1 = GetTweener1();
    return;
  }
  // Brings a running backward move to its end first, so that the two tweens do not pull the same
  // position in different directions.
  if (tweener2 && tweener2.IsPlaying()) tweener2.Complete();
  tweener1.Restart(true);
}

void EventTweenPosition::PlayBackward() {
  if (!tweener2) {
    tweener2 = GetTweener2();
    return;
  }
  if (tweener1 && tweener1.IsPlaying()) tweener1.Complete();
  tweener2.Restart(true);
}

void EventTweenPosition::Stop() {
  // A wait at either end would otherwise start the next move after the stop.
  CancelInvoke("Tweener1Complete");
  CancelInvoke("Tweener2Complete");
  // Both handles are emptied after the kill because PlayForward and PlayBackward test them: an
  // empty one makes them build a new tween instead of restarting a dead one.
  tweener1.Kill();
  tweener2.Kill();
  tweener1 = {};
  tweener2 = {};
}

void EventTweenPosition::SetStartPos() {
  if (platform::GameObject* target = targetObject.Get()) target->SetLocalPosition(starPos);
}

void EventTweenPosition::OnTweener1Complete() {
  // For example, with forwardTime 2, backwardDelay 1, backwardTime 2 and forwardDelay 0.5, the way
  // back runs from second 3 to 5 and a looping target sets off again at 5.5.
  if (backwardDelay > 0) Invoke("Tweener1Complete", backwardDelay);
  else Tweener1Complete();
}

void EventTweenPosition::Tweener1Complete() {
  if (tweener2) tweener2.Restart(true);
  else tweener2 = GetTweener2();
}

void EventTweenPosition::OnTweener2Complete() {
  // The event belongs to the end of the backward move; with loop set it is never invoked from
  // here.
  if (!loop) {
    m_FinishEvent.Invoke();
    return;
  }
  if (forwardDelay > 0) Invoke("Tweener2Complete", forwardDelay);
  else Play();
}

platform::Tween EventTweenPosition::GetTweener1() {
  return MakeMove(endPos, forwardTime, forwardEase, &EventTweenPosition::OnTweener1Complete);
}

platform::Tween EventTweenPosition::GetTweener2() {
  return MakeMove(starPos, backwardTime, backwardEase, &EventTweenPosition::OnTweener2Complete);
}

platform::Tween EventTweenPosition::MakeMove(
    platform::Vec3 to, float duration, platform::Ease ease, void (EventTweenPosition::*done)()) {
  // Without SetAutoKill(false) a finished tween would be discarded, and the kept handle could not
  // be restarted.
  platform::Tween t = platform::Tweens::LocalMoveTo(targetObject.Get(), to, duration).SetAutoKill(false);
  // If haveCallBack is false no handler is attached: each move ends by itself, loop has no effect
  // and m_FinishEvent stays silent.
  if (haveCallBack) {
    // Captures a Ref and not the bare pointer, so a move that ends after this component is gone
    // calls nothing.
    platform::Ref<EventTweenPosition> self(this);
    t.OnComplete([self, done] {
      if (EventTweenPosition* p = self.Get()) (p->*done)();
    });
  }
  t.SetEase(ease);
  return t;
}
