#include "scripting/EventTweenScale.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventTweenScale::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventTweenScale>("EventTweenScale", &Component::StaticType())
          .Field<&EventTweenScale::targetTsf>("targetTsf")
          .Op<&EventTweenScale::TweenScale>("TweenScale")
          .Build();
  return info;
}

void EventTweenScale::TweenScale() {
  platform::GameObject* target = targetTsf.Get();
  if (!target) {
    platform::Log::Error("EventTweenScale on " + gameObject()->name() + ": targetTsf is missing");
    return;
  }
  platform::Tweens::ScaleTo(target, 1.02f, 1).SetLoops(-1, platform::LoopType::Yoyo);
}
