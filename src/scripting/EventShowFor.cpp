/*
 * Shows an object and hides it again through a timed routine. At most one such routine is pending:
 * hasPending_ says whether pending_ is valid, and Show and Hide both go through Keep to cancel the
 * old one before they act.
 */
#include "scripting/EventShowFor.h"

#include "platform/reflect/ConfigCheck.h"
#include "platform/reflect/TypeInfo.h"

const platform::TypeInfo& EventShowFor::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventShowFor>("EventShowFor", &Component::StaticType())
          .Field<&EventShowFor::targetObject>("targetObject")
          .Field<&EventShowFor::showTime>("showTime")
          .Op<&EventShowFor::Show>("Show")
          .Op<&EventShowFor::Hide>("Hide")
          .Op<&EventShowFor::Keep>("Keep")
          .Check<&EventShowFor::CheckConfig>()
          .Build();
  return info;
}

void EventShowFor::CheckConfig(platform::ConfigCheck& check) const {
  check.Present("targetObject", targetObject);
  check.NotNegative("showTime", showTime);
}

void EventShowFor::Show() {
  platform::GameObject* target = targetObject.Get();
  if (!target) return;
  // Restarts the countdown: with showTime 1.5, calls at 0 and 1 second hide the object at 2.5, not
  // at 1.5.
  Keep();
  target->SetActive(true);
  if (showTime <= 0) return;
  pending_ = StartRoutine(HideAfter(showTime));
  hasPending_ = true;
}

void EventShowFor::Hide() {
  Keep();
  if (platform::GameObject* target = targetObject.Get()) target->SetActive(false);
}

void EventShowFor::Keep() {
  if (hasPending_) StopRoutine(pending_);
  hasPending_ = false;
}

platform::Routine EventShowFor::HideAfter(float seconds) {
  co_await platform::WaitSeconds(seconds);
  // The wait is over, so the id must no longer count as pending, or a later Keep would stop a
  // finished routine.
  hasPending_ = false;
  if (platform::GameObject* target = targetObject.Get()) target->SetActive(false);
}
