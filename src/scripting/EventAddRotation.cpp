/*
 * Starts a timed turn of a target about z, fixing the end angle when the call is made.
 */
#include "scripting/EventAddRotation.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventAddRotation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventAddRotation>("EventAddRotation", &Component::StaticType())
          .Field<&EventAddRotation::targetTsf>("targetTsf")
          .Field<&EventAddRotation::durTime>("durTime")
          .Op<&EventAddRotation::AddRotation>("AddRotation")
          .Check<&EventAddRotation::CheckConfig>()
          .Build();
  return info;
}

void EventAddRotation::CheckConfig(platform::ConfigCheck& check) const {
  check.Present("targetTsf", targetTsf);
  check.NotNegative("durTime", durTime);
}

void EventAddRotation::AddRotation(int angle) {
  platform::GameObject* target = targetTsf.Get();
  if (!target) return; // destroyed during play
  // Counts from the angle at this instant: at 30 degrees, an angle of 90 aims for 120. A second
  // call made when the target reads 75 aims for 165, not 210.
  platform::Vec3 end = target->eulerAngles() + platform::Vec3{0, 0, static_cast<float>(angle)};
  // The duration is the same for every angle, so larger angles turn faster.
  platform::Tweens::LocalRotateTo(target, end, durTime);
}
