#include "scripting/EventAddRotation.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventAddRotation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAddRotation>("EventAddRotation", &Component::StaticType())
          .Field<&EventAddRotation::targetTsf>("targetTsf")
          .Field<&EventAddRotation::durTime>("durTime")
          .Op<&EventAddRotation::AddRotation>("AddRotation")
          .Build();
  return info;
}

void EventAddRotation::AddRotation(int angle) {
  platform::GameObject* target = targetTsf.Get();
  if (!target) {
    platform::Log::Error("EventAddRotation on " + gameObject()->name() + ": targetTsf is missing");
    return;
  }
  platform::Vec3 end = target->eulerAngles() + platform::Vec3{0, 0, static_cast<float>(angle)};
  platform::Tweens::LocalRotateTo(target, end, durTime);
}
