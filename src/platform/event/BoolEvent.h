#pragma once
#include <functional>
#include <vector>

#include "platform/event/Listener.h"

namespace platform {

/// Like `VoidEvent`, for listeners that take the invoked bool (or a configured constant).
class BoolEvent {
public:
  template <class C>
  void AddListener(C* receiver, void (C::*method)(bool)) {
    runtime_.push_back({ListenerKey::Of(receiver, method), [receiver, method](bool v) { (receiver->*method)(v); }});
  }
  void AddListener(ListenerKey key, std::function<void(bool)> call) { runtime_.push_back({key, std::move(call)}); }
  template <class C>
  void RemoveListener(C* receiver, void (C::*method)(bool)) {
    RemoveListener(ListenerKey::Of(receiver, method));
  }
  void RemoveListener(ListenerKey key);
  void RemoveAllListeners() { runtime_.clear(); }
  void Invoke(bool value) const;

  int runtimeCount() const { return static_cast<int>(runtime_.size()); }
  /// The calls configured in data; a call without a constant gets the invoked value.
  std::vector<ConfiguredCall> configured;

private:
  struct Entry {
    ListenerKey key;
    std::function<void(bool)> call;
  };
  std::vector<Entry> runtime_;
};

} // namespace platform
