/*
 * Stores each verdict of the subclass's VerifyCondition in a reflected field; calling
 * VerifyCondition directly leaves that field unchanged.
 */
#include "scripting/BaseCondition.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& BaseCondition::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<BaseCondition>("BaseCondition", &Component::StaticType())
          .Field<&BaseCondition::isSatisfy>("isSatisfy")
          .Build();
  return info;
}

bool BaseCondition::IsSatisfy() {
  isSatisfy = VerifyCondition();
  return isSatisfy;
}
