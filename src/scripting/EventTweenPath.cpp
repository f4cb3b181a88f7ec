#include "scripting/EventTweenPath.h"

#include "platform/log/Log.h"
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
          .Build();
  return info;
}

void EventTweenPath::Start() {
  for (const auto& marker : paths) {
    if (platform::GameObject* m = marker.Get()) listV3.push_back(m->position());
    else platform::Log::Error("EventTweenPath on " + gameObject()->name() + ": a path marker is missing");
  }
  if (moveOnStart) StartMove();
}

void EventTweenPath::StartMove() {
  platform::Tween t = platform::Tweens::PathTo(gameObject(), listV3, dur).SetEase(platform::Ease::Linear);
  if (loop) t.SetLoops(-1, loopType);
}
