/*
 * Turns a noticed occurrence into a call of an event list. OnTrigger checks the conditions, then
 * the count, then calls at once or through a delayed routine; TriggerEventFinal skips those
 * checks. Both ways end in InvokeEvent, where eventCleared_ has the last word: once ClearAllEvent
 * sets it, nothing here lifts it, not even ResetTrigger, which reopens only the count.
 */
#include "scripting/TriggerBase.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& TriggerBase::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<TriggerBase>("TriggerBase", &Component::StaticType())
          .Field<&TriggerBase::m_voidEvent>("m_voidEvent")
          .Field<&TriggerBase::delay>("delay")
          .Field<&TriggerBase::trigger>("trigger")
          .Field<&TriggerBase::triggerMaxCount>("triggerMaxCount")
          .Field<&TriggerBase::triggerCount>("triggerCount")
          .Field<&TriggerBase::conditionType>("conditionType")
          .Field<&TriggerBase::conditionList>("conditionList")
          .Op<&TriggerBase::OnTrigger>("OnTrigger")
          .Op<&TriggerBase::TriggerEventFinal>("TriggerEventFinal")
          .Op<&TriggerBase::ResetTrigger>("ResetTrigger")
          .Op<&TriggerBase::ClearAllEvent>("ClearAllEvent")
          .Check<&TriggerBase::CheckConfig>()
          .Build();
  return info;
}

void TriggerBase::CheckConfig(platform::ConfigCheck& check) const {
  check.NotNegative("delay", delay);
  // A triggerMaxCount of 0 switches a template's trigger off on purpose; a preset count never does.
  check.NotNegative("triggerMaxCount", static_cast<float>(triggerMaxCount));
  check.NotNegative("triggerCount", static_cast<float>(triggerCount));
  if (triggerCount > 0 && triggerCount >= triggerMaxCount)
    check.Fail(
        "triggerCount",
        "is preset to triggerMaxCount (" + std::to_string(triggerMaxCount) + "): the trigger can never fire");
}

// A pure virtual destructor still needs this body, because each derived destructor calls it.
TriggerBase::~TriggerBase() = default;

void TriggerBase::ResetTrigger() {
  trigger = false;
  triggerCount = 0;
}

void TriggerBase::OnTrigger() {
  if (!VerifyCondition()) return;
  // With triggerMaxCount 2 the count goes 0, 1, 2 and the third call stops here, after its
  // conditions have already been evaluated.
  if (triggerCount >= triggerMaxCount) return;
  if (delay > 0) StartRoutine(InvokeAfter(delay));
  else InvokeEvent();
  // Counted at the decision: a firing waiting out its delay already counts.
  trigger = true;
  ++triggerCount;
}

void TriggerBase::TriggerEventFinal() { InvokeEvent(); }

void TriggerBase::ClearAllEvent() {
  if (eventCleared_) return;
  m_voidEvent.RemoveAllListeners();
  m_voidEvent.configured.clear();
  eventCleared_ = true;
}

bool TriggerBase::VerifyCondition() {
  // No conditions means a pass whatever conditionType says, NOT included.
  if (conditionList.empty()) return true;
  int satisfied = 0;
  // Every condition is evaluated, no short cut: each records its own result.
  for (const auto& condition : conditionList)
    if (BaseCondition* c = condition.Get(); c && c->IsSatisfy()) ++satisfied;
  // Dead references stay in the total: with three entries, one of them null, AND can reach only 2
  // of 3 and fails.
  int total = static_cast<int>(conditionList.size());
  switch (conditionType) {
    case EContitionType::AND: return satisfied == total;
    case EContitionType::OR: return satisfied > 0;
    case EContitionType::NOT: return satisfied == 0;
  }
  return true;
}

platform::Routine TriggerBase::InvokeAfter(float seconds) {
  // InvokeEvent tests the flag after the wait, so a ClearAllEvent made meanwhile silences this
  // firing.
  co_await platform::WaitSeconds(seconds);
  InvokeEvent();
}

void TriggerBase::InvokeEvent() {
  if (!eventCleared_) m_voidEvent.Invoke();
}
