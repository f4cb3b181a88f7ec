/*
 * Moves the object through a list of points at even speed settings, with the points read from
 * marker objects. Start has to fill listV3 before StartMove can use it, and level script may call
 * StartMove again later.
 */
#include "scripting/EventTweenPath.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"
#include "platform/tween/Tweens.h"

const platform::TypeInfo& EventTweenPath::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventTweenPath>("EventTweenPath", &Component::StaticType())
          .Field<&EventTweenPath::moveOnStart>("moveOnStart")
          .Field<&EventTweenPath::loop>("loop")
          .Field<&EventTweenPath::paths>("paths")
          .Field<&EventTweenPath::dur>("dur")
          .Field<&EventTweenPath::loopType>("loopType")
          .Op<&EventTweenPath::StartMove>("StartMove")
          .Check<&EventTweenPath::CheckConfig>()
          .Build();
  return info;
}

void EventTweenPath::CheckConfig(platform::ConfigCheck& check) const {
  for (size_t i = 0; i < paths.size(); ++i) check.Present("paths/" + std::to_string(i), paths[i]);
  check.NotNegative("dur", dur);
}

void EventTweenPath::Start() {
  // Positions are copied once, so a marker that moves afterwards does not bend the path. A marker
  // that is gone is left out, and the path runs straight on to the next one.
  for (const auto& marker : paths)
    if (platform::GameObject* m = marker.Get()) listV3.push_back(m->position());
  if (moveOnStart) StartMove();
}

void EventTweenPath::StartMove() {
  platform::Tween t = platform::Tweens::PathTo(gameObject(), listV3, dur).SetEase(platform::Ease::Linear);
  // -1 means endless; without loop the path is run once.
  if (loop) t.SetLoops(-1, loopType);
}
