#pragma once
#include <climits>
#include <vector>

#include "platform/event/VoidEvent.h"
#include "platform/object/Component.h"
#include "scripting/BaseCondition.h"
#include "scripting/EContitionType.h"

/// Base of every trigger: notices something, consults its conditions and its count, and
/// invokes its event list, at once or after a delay.
class TriggerBase : public platform::Component {
  TF_COMPONENT(TriggerBase)
public:
  platform::VoidEvent m_voidEvent;                         ///< what the trigger calls when it fires
  float delay = 0;                                         ///< seconds between the decision and the call
  bool trigger = false;                                    ///< set at every firing; status only
  int triggerMaxCount = INT_MAX;                           ///< largest number of firings
  int triggerCount = 0;                                    ///< firings so far
  EContitionType conditionType = EContitionType::AND;      ///< how the conditions combine
  std::vector<platform::Ref<BaseCondition>> conditionList; ///< consulted before firing

  ~TriggerBase() override = 0;

  void Start() override { InitTrigger(); }
  void Update() override { UpdateTrigger(); }

  virtual void InitTrigger() {}
  virtual void UpdateTrigger() {}
  virtual void ResetTrigger();

  /// The firing rule: conditions, then the count, then the (delayed) call.
  void OnTrigger();
  /// Invokes the event list now, ignoring conditions, count and delay.
  void TriggerEventFinal();
  /// Drops the event list: from now on the trigger, and any firing still waiting, calls nothing.
  void ClearAllEvent();
  bool VerifyCondition();

  /// Refuses configured values the type cannot work with (run when its file loads).
  void CheckConfig(platform::ConfigCheck& check) const;

private:
  platform::Routine InvokeAfter(float seconds);
  void InvokeEvent();

  bool eventCleared_ = false;
};
