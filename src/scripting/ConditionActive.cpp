/*
 * Answers a trigger by reading one object's active flag at the moment of asking.
 */
#include "scripting/ConditionActive.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& ConditionActive::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<ConditionActive>("ConditionActive", &BaseCondition::StaticType())
          .Field<&ConditionActive::targetObject>("targetObject")
          .Check<&ConditionActive::CheckConfig>()
          .Build();
  return info;
}

void ConditionActive::CheckConfig(platform::ConfigCheck& check) const { check.Present("targetObject", targetObject); }

bool ConditionActive::VerifyCondition() {
  platform::GameObject* target = targetObject.Get();
  // The null test comes first, so a destroyed target makes the condition false instead of being
  // dereferenced.
  return target && target->activeSelf();
}
