/*
 * Keeps pending calls to component operations and runs those whose time has come. Names are
 * resolved when a call is scheduled; RunDue then picks, removes and invokes one call at a time.
 */
#include "platform/time/Scheduler.h"

#include <algorithm>

#include "platform/object/Component.h"
#include "platform/reflect/TypeInfo.h"

namespace platform {
namespace {
// Frame times are sums of float steps; a call due "now" must not slip a frame.
constexpr double kEpsilon = 1e-6;
} // namespace

bool Scheduler::Schedule(Component& target, std::string_view op, double due) {
  const OpInfo* info = target.Type().FindOp(op);
  if (!info || info->arg != ArgKind::None) return false;
  calls_.push_back({Ref<Component>(&target), &target, info, due, seq_++});
  return true;
}

void Scheduler::Cancel(const Component& target) {
  std::erase_if(calls_, [&](const Call& c) { return c.key == &target; });
}

void Scheduler::Cancel(const Component& target, std::string_view op) {
  std::erase_if(calls_, [&](const Call& c) { return c.key == &target && c.op->name == op; });
}

bool Scheduler::IsPending(const Component& target, std::string_view op) const {
  return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
    return c.key == &target && c.op->name == op && c.target;
  });
}

void Scheduler::RunDue(double now) {
  std::erase_if(calls_, [](const Call& c) { return !c.target; });
  // Calls scheduled by an operation during this pass number from here up, so they wait for a later
  // RunDue even if already due.
  unsigned long long limit = seq_;
  for (;;) {
    auto next = calls_.end();
    for (auto it = calls_.begin(); it != calls_.end(); ++it) {
      if (it->seq >= limit || it->due > now + kEpsilon) continue;
      if (next == calls_.end() || it->due < next->due || (it->due == next->due && it->seq < next->seq)) next = it;
    }
    if (next == calls_.end()) return;
    // Copied and erased before it runs, because the operation may schedule or cancel and so change
    // calls_; the search then starts afresh.
    Call call = *next;
    calls_.erase(next);
    if (Component* c = call.target.Get()) call.op->call(*c, Arg{});
  }
}

} // namespace platform
