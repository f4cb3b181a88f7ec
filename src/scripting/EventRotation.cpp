/*
 * Spins the object with a single endless tween that Start creates and tweener holds. Stop pauses
 * that tween and ReStart resumes it, so the turn goes on from the angle where it stopped.
 */
#include "scripting/EventRotation.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventRotation::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventRotation>("EventRotation", &Component::StaticType())
          .Field<&EventRotation::dur>("dur")
          .Field<&EventRotation::dir>("dir")
          .Op<&EventRotation::Stop>("Stop")
          .Op<&EventRotation::ReStart>("ReStart")
          .Check<&EventRotation::CheckConfig>()
          .Build();
  return info;
}

void EventRotation::CheckConfig(platform::ConfigCheck& check) const { check.Positive("dur", dur); }

void EventRotation::Start() {
  // Minus makes positive dir clockwise: dir 2 gives -720 degrees per loop, dir -1 gives +360.
  // Whole turns end at the angle they began with, so Restart shows no jump, and Linear keeps the
  // speed even across loops.
  tweener =
      platform::Tweens::RotateBy(gameObject(), {0, 0, -360.0f * static_cast<float>(dir)}, dur)
          .SetLoops(-1, platform::LoopType::Restart)
          .SetEase(platform::Ease::Linear);
}
