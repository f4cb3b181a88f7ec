#pragma once
#include <functional>
#include <vector>

#include "platform/event/Listener.h"

namespace platform {

/// An ordered listener list: configured calls first, then run-time listeners in the order added.
class VoidEvent {
public:
  /// Adds `receiver->*method` as a run-time listener.
  template <class C>
  void AddListener(C* receiver, void (C::*method)()) {
    runtime_.push_back({ListenerKey::Of(receiver, method), [receiver, method] { (receiver->*method)(); }});
  }
  /// Adds a callable under an explicit identity.
  void AddListener(ListenerKey key, std::function<void()> call) { runtime_.push_back({key, std::move(call)}); }
  template <class C>
  void RemoveListener(C* receiver, void (C::*method)()) {
    RemoveListener(ListenerKey::Of(receiver, method));
  }
  /// Removes the last run-time listener with this identity.
  void RemoveListener(ListenerKey key);
  void RemoveAllListeners() { runtime_.clear(); }
  void Invoke() const;

  int runtimeCount() const { return static_cast<int>(runtime_.size()); }
  /// The calls configured in data, in order.
  std::vector<ConfiguredCall> configured;

private:
  struct Entry {
    ListenerKey key;
    std::function<void()> call;
  };
  std::vector<Entry> runtime_;
};

} // namespace platform
