/*
 * Pairs a raw pointer with the target's shared anchor, which outlives the target and tells whether
 * the pointer may still be used.
 */
#pragma once
#include <cstddef>

#include "platform/object/Object.h"

namespace platform {

/// A checked handle: reads as absent once its target is destroyed.
template <class T>
class Ref {
public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), anchor_(target ? target->anchor() : nullptr) {}
  // Goes through Get, so converting a handle whose target is gone gives an empty one.
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return anchor_ && anchor_->target ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  // Handles to different destroyed targets compare equal, as both read as null.
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { *this = Ref(); }

private:
  T* ptr_ = nullptr;
  std::shared_ptr<ObjectAnchor> anchor_;
};

} // namespace platform
