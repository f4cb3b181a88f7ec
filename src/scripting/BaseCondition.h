#pragma once
#include "platform/object/Component.h"

/// Something a trigger consults before it fires.
class BaseCondition : public platform::Component {
  TF_COMPONENT(BaseCondition)
public:
  bool isSatisfy = false; ///< result of the last evaluation through IsSatisfy()

  virtual bool VerifyCondition() = 0;
  /// Evaluates the condition and remembers the result.
  bool IsSatisfy();
};
