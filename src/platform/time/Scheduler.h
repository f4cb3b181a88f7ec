#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Ref.h"

namespace platform {

class Component;
struct OpInfo;

/// Delayed calls of a component's operation by name; dropped when the component is destroyed.
class Scheduler {
public:
  /// False (and nothing scheduled) when the component's type has no such operation.
  bool Schedule(Component& target, std::string_view op, double due);
  void Cancel(const Component& target);
  void Cancel(const Component& target, std::string_view op);
  bool IsPending(const Component& target, std::string_view op) const;
  /// Runs every call due at `now`, earliest first; calls scheduled meanwhile wait for their time.
  void RunDue(double now);

private:
  struct Call {
    Ref<Component> target;
    const Component* key;
    const OpInfo* op;
    double due;
    unsigned long long seq;
  };
  std::vector<Call> calls_;
  unsigned long long seq_ = 0;
};

} // namespace platform
