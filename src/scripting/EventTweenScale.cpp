/*
 * Starts an endless pulse on the target's scale, once from Start and again whenever level script
 * calls TweenScale.
 */
#include "scripting/EventTweenScale.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventTweenScale::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventTweenScale>("EventTweenScale", &Component::StaticType())
          .Field<&EventTweenScale::targetTsf>("targetTsf")
          .Op<&EventTweenScale::TweenScale>("TweenScale")
          .Check<&EventTweenScale::CheckConfig>()
          .Build();
  return info;
}

void EventTweenScale::CheckConfig(platform::ConfigCheck& check) const { check.Present("targetTsf", targetTsf); }

void EventTweenScale::TweenScale() {
  platform::GameObject* target = targetTsf.Get();
  if (!target) return; // destroyed during play
  // Each way takes 1 second, so a full pulse takes 2. The 1.02 is the scale to reach, not a
  // factor: a target at scale 2 shrinks to it.
  platform::Tweens::ScaleTo(target, 1.02f, 1).SetLoops(-1, platform::LoopType::Yoyo);
}
