/*
 * Sends a chosen object to either of two fixed local points. Both public moves end in MoveToPos,
 * which drops the current tween and times a new one from the present distance and speed. A speed
 * change therefore leaves a running move as it is.
 */
#include "scripting/EventMoveTo.h"

#include "platform/log/Log.h"
#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventMoveTo::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventMoveTo>("EventMoveTo", &Component::StaticType())
          .Field<&EventMoveTo::targetObject>("targetObject")
          .Field<&EventMoveTo::pos1>("pos1")
          .Field<&EventMoveTo::pos2>("pos2")
          .Field<&EventMoveTo::speed>("speed")
          .Op<&EventMoveTo::MoveToPos1>("MoveToPos1")
          .Op<&EventMoveTo::MoveToPos2>("MoveToPos2")
          .Op<&EventMoveTo::SetSpeed>("SetSpeed")
          .Op<&EventMoveTo::Stop>("Stop")
          .Check<&EventMoveTo::CheckConfig>()
          .Build();
  return info;
}

void EventMoveTo::CheckConfig(platform::ConfigCheck& check) const {
  check.Present("targetObject", targetObject);
  check.Positive("speed", speed);
}

void EventMoveTo::SetSpeed(float _speed) {
  // Written as a negation so that NaN is refused too; a test for `_speed <= 0` would let it
  // through.
  if (!(_speed > 0)) {
    platform::Log::Error("EventMoveTo.SetSpeed on " + gameObject()->name() + ": speed must be above 0");
    return;
  }
  speed = _speed;
}

void EventMoveTo::MoveToPos(platform::Vec3 local) {
  tweener.Kill();
  platform::GameObject* target = targetObject.Get();
  if (!target) return; // destroyed during play
  // From (0, 0, 0) to (6, 0, 0) at the default speed of 3 takes 2 seconds; starting from (3, 0, 0)
  // takes 1.
  float duration = platform::Vec3::Distance(target->localPosition(), local) / speed;
  tweener = platform::Tweens::LocalMoveTo(target, local, duration);
}
