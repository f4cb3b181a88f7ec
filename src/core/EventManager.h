#pragma once
#include <any>
#include <map>
#include <string>
#include <vector>

#include "core/EventHandler.h"
#include "core/Singleton.h"

namespace TovuEvent {

/// The string-keyed event bus: handlers run synchronously, in registration order.
class EventManager : public Singleton<EventManager> {
  TF_COMPONENT(EventManager)
public:
  bool Init() { return true; }
  /// Appends `handler` to the chain of `type`; registering twice makes it run twice.
  void Register(const std::string& type, EventHandler handler);
  /// Removes the last handler equal to `handler` from the chain of `type`.
  void UnRegister(const std::string& type, const EventHandler& handler);
  /// Calls the handlers of `type` with (obj, event); the chain is taken once, before the first call.
  void PushEvent(const std::string& type, platform::Object* obj, const std::vector<std::any>* args);
  void Release() { m_dicHandlerDic.clear(); }

  std::map<std::string, std::vector<EventHandler>> m_dicHandlerDic; ///< event type → handler chain
};

} // namespace TovuEvent
