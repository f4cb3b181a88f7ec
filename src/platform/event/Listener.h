#pragma once
#include <cstring>
#include <functional>

#include "platform/object/Ref.h"
#include "platform/reflect/Arg.h"

namespace platform {

class Component;
struct OpInfo;

/// A listener configured in data: an operation of a component with an optional constant.
struct ConfiguredCall {
  Ref<Component> target;      ///< the component called; skipped once destroyed
  const OpInfo* op = nullptr; ///< the operation
  Arg arg;                    ///< its constant argument (monostate: none, or the invoked value)
};

/// The identity of a run-time listener: receiver and member function.
struct ListenerKey {
  const void* receiver = nullptr; ///< the object the call goes to
  unsigned char method[16] = {};  ///< bytes of the member-function pointer

  template <class C, class M>
  static ListenerKey Of(const C* receiver, M method) {
    static_assert(sizeof(M) <= sizeof(ListenerKey::method));
    ListenerKey k;
    k.receiver = receiver;
    std::memcpy(k.method, &method, sizeof(M));
    return k;
  }
  bool operator==(const ListenerKey& o) const {
    return receiver == o.receiver && std::memcmp(method, o.method, sizeof(method)) == 0;
  }
};

} // namespace platform
