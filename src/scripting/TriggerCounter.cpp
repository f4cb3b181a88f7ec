/*
 * Counts calls and hands over to TriggerBase's OnTrigger once enough have come.
 */
#include "scripting/TriggerCounter.h"

#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerCounter::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerCounter>("TriggerCounter", &TriggerBase::StaticType())
          .Field<&TriggerCounter::needCount>("needCount")
          .Field<&TriggerCounter::curCount>("curCount")
          .Op<&TriggerCounter::AddCount1>("AddCount1")
          .Op<&TriggerCounter::Judge>("Judge")
          .Build();
  return info;
}

void TriggerCounter::AddCount1() {
  ++curCount;
  // Judged after the increment: with needCount 3, the third call from zero is the first to reach
  // OnTrigger.
  Judge();
}

void TriggerCounter::Judge() {
  if (curCount >= needCount) OnTrigger();
}
