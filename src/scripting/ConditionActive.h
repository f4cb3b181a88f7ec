#pragma once
#include "scripting/BaseCondition.h"

/// Holds while the target object's own active switch is on (its parents do not matter).
class ConditionActive : public BaseCondition {
  TF_COMPONENT(ConditionActive)
public:
  platform::Ref<platform::GameObject> targetObject; ///< the object whose switch is read

  bool VerifyCondition() override;
  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;
};
