/*
 * Copies another object's world position onto this one at every Update. Once the followed object
 * is destroyed, this one is left where it was.
 */
#include "scripting/EventFollowPos.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventFollowPos::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventFollowPos>("EventFollowPos", &Component::StaticType())
          .Field<&EventFollowPos::followTsf>("followTsf")
          .Build();
  return info;
}

void EventFollowPos::Update() {
  if (platform::GameObject* followed = followTsf.Get()) gameObject()->SetPosition(followed->position());
}
