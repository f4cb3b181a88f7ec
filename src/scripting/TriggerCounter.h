#pragma once
#include "scripting/TriggerBase.h"

/// Fires once its count reaches the number needed, and at every count after that.
class TriggerCounter : public TriggerBase {
  TF_COMPONENT(TriggerCounter)
public:
  int needCount = 0; ///< count at which it fires
  int curCount = 0;  ///< counted so far; 0 at start

  void InitTrigger() override { curCount = 0; }
  /// Counts one and fires when the count is reached.
  void AddCount1();
  /// Fires when the count is reached, without counting.
  void Judge();
};
