#include "scripting/ConditionActive.h"

#include "platform/log/Log.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ConditionActive::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ConditionActive>("ConditionActive", &BaseCondition::StaticType())
          .Field<&ConditionActive::targetObject>("targetObject")
          .Build();
  return info;
}

bool ConditionActive::VerifyCondition() {
  platform::GameObject* target = targetObject.Get();
  if (!target) {
    platform::Log::Error("ConditionActive on " + gameObject()->name() + ": targetObject is missing");
    return false;
  }
  return target->activeSelf();
}
