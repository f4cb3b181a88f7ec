/*
 * Moves an object by a local-space offset, cutting the end point to optional x and y ranges.
 * Start, MoveAddX and MoveAddY all go through Play, which clamps the target, times the move and
 * replaces the running tween. Stop therefore has just one move to end.
 */
#include "scripting/EventMoveAddLimit.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventMoveAddLimit::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventMoveAddLimit>("EventMoveAddLimit", &Component::StaticType())
          .Field<&EventMoveAddLimit::moveAdd>("moveAdd")
          .Field<&EventMoveAddLimit::limitX>("limitX")
          .Field<&EventMoveAddLimit::minX>("minX")
          .Field<&EventMoveAddLimit::maxX>("maxX")
          .Field<&EventMoveAddLimit::limitY>("limitY")
          .Field<&EventMoveAddLimit::minY>("minY")
          .Field<&EventMoveAddLimit::maxY>("maxY")
          .Field<&EventMoveAddLimit::speed>("speed")
          .Field<&EventMoveAddLimit::playOnStart>("playOnStart")
          .Field<&EventMoveAddLimit::m_FinishEvent>("m_FinishEvent")
          .Field<&EventMoveAddLimit::moveEase>("moveEase")
          .Op<&EventMoveAddLimit::Play>("Play")
          .Op<&EventMoveAddLimit::Stop>("Stop")
          .Op<&EventMoveAddLimit::MoveAddX>("MoveAddX")
          .Op<&EventMoveAddLimit::MoveAddY>("MoveAddY")
          .Check<&EventMoveAddLimit::CheckConfig>()
          .Build();
  return info;
}

void EventMoveAddLimit::CheckConfig(platform::ConfigCheck& check) const {
  check.Positive("speed", speed);
  // Equal bounds are accepted and pin the axis to one value; bounds of an axis whose limit is off
  // are not compared.
  if (limitX && maxX < minX) check.Fail("maxX", "must not be below minX");
  if (limitY && maxY < minY) check.Fail("maxY", "must not be below minY");
}

void EventMoveAddLimit::Start() {
  if (playOnStart) Play();
}

void EventMoveAddLimit::Play() {
  if (!enabled()) return;
  platform::GameObject* o = gameObject();
  platform::Vec3 from = o->localPosition();
  // Counts from the current position even in the middle of an earlier move, so a quick second call
  // does not add up to two full offsets.
  platform::Vec3 target = from + moveAdd;
  // With minX 0 and maxX 10, an object at 8 moved by 5 aims for 10, not 13. One that starts
  // outside the range is brought back to a bound if its target is still outside.
  if (limitX) {
    if (target.x > maxX) target.x = maxX;
    else if (target.x < minX) target.x = minX;
  }
  if (limitY) {
    if (target.y > maxY) target.y = maxY;
    else if (target.y < minY) target.y = minY;
  }
  // Uses the clamped distance, so a shortened move keeps its speed: from 8 to 10 at speed 2 takes
  // 1 second, not the 2.5 of the full 5 units.
  float duration = platform::Vec3::Distance(from, target) / speed;
  // The old tween has to end first, or both would write the same object's position.
  m_tweener.Kill();
  platform::Ref<EventMoveAddLimit> self(this);
  m_tweener = platform::Tweens::LocalMoveTo(o, target, duration).SetEase(moveEase).OnComplete([self] {
    if (self) self->m_FinishEvent.Invoke();
  });
}

void EventMoveAddLimit::Stop() { m_tweener.Kill(); }

void EventMoveAddLimit::MoveAddX(float moveAddX) {
  moveAdd = {moveAddX, 0, 0};
  Play();
}

void EventMoveAddLimit::MoveAddY(float moveAddY) {
  moveAdd = {0, moveAddY, 0};
  Play();
}
