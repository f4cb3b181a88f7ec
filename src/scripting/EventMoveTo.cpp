#include "scripting/EventMoveTo.h"

#include "platform/log/Log.h"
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
          .Build();
  return info;
}

void EventMoveTo::MoveToPos(platform::Vec3 local) {
  tweener.Kill();
  platform::GameObject* target = targetObject.Get();
  if (!target) {
    platform::Log::Error("EventMoveTo on " + gameObject()->name() + ": targetObject is missing");
    return;
  }
  if (speed <= 0) {
    platform::Log::Error("EventMoveTo on " + gameObject()->name() + ": speed must be above 0");
    return;
  }
  float duration = platform::Vec3::Distance(target->localPosition(), local) / speed;
  tweener = platform::Tweens::LocalMoveTo(target, local, duration);
}
