/*
 * Publishes a level root's fields by name and tells GameCtrl where to put the player unit.
 */
#include "core/GameLevel.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& GameLevel::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<GameLevel>("GameLevel", &Component::StaticType())
          .Field<&GameLevel::posStart>("posStart")
          .Field<&GameLevel::targetRoot>("targetRoot")
          .Field<&GameLevel::boundingShapCollider2D>("boundingShapCollider2D")
          .Field<&GameLevel::useFollowCamera>("useFollowCamera")
          .Op<&GameLevel::Release>("Release")
          .Build();
  return info;
}

platform::Vec3 GameLevel::GetStartPos() const {
  // Resolved on each call, so a start object that has moved gives its present position. Without
  // one, loading still goes on, with the unit at the origin.
  platform::GameObject* start = posStart.Get();
  if (!start) {
    platform::Log::Error("start pos is null");
    return {};
  }
  return start->position();
}
