/*
 * Keeps a chain of handlers for each event name and calls the chain in place when that event is
 * pushed.
 */
#include "core/EventManager.h"

namespace TovuEvent {

const platform::TypeInfo& EventManager::StaticType() {
  static const platform::TypeInfo info =
      platform::TypeBuilder<EventManager>("TovuEvent.EventManager", &Component::StaticType()).Build();
  return info;
}

void EventManager::Register(const std::string& type, EventHandler handler) {
  m_dicHandlerDic[type].push_back(std::move(handler));
}

void EventManager::UnRegister(const std::string& type, const EventHandler& handler) {
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end()) return;
  auto& chain = it->second;
  // Walks from the back, so with A, B, A registered, removing A leaves A, B. `std::next(h).base()`
  // is the forward iterator to the element `h` refers to.
  for (auto h = chain.rbegin(); h != chain.rend(); ++h) {
    if (!(*h == handler)) continue;
    chain.erase(std::next(h).base());
    return;
  }
}

void EventManager::PushEvent(const std::string& type, platform::Object* obj, const std::vector<std::any>* args) {
  auto it = m_dicHandlerDic.find(type);
  if (it == m_dicHandlerDic.end() || it->second.empty()) return;
  Event e{type, obj, MEventArgs{args}};
  // Handlers may register or unregister while they run; such changes take effect from the next
  // push.
  std::vector<EventHandler> chain = it->second;
  for (const EventHandler& h : chain) h.call(obj, e);
}

} // namespace TovuEvent
