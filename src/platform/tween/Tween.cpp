/*
 * Passes calls on a tween handle to its shared state, once Live has found that state present and
 * alive. The setters return the handle even when it is dead, so a chain on an empty Tween does
 * nothing.
 */
#include "platform/tween/Tween.h"

#include "platform/tween/TweenState.h"

namespace platform {

std::shared_ptr<TweenState> Tween::Live() const {
  // The lock keeps the state in memory for the whole call, and alive() turns away a killed tween
  // that is still in the service's list.
  auto s = state_.lock();
  return s && s->alive() ? s : nullptr;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto s = Live()) s->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int count, LoopType type) {
  if (auto s = Live()) {
    s->loops = count < 0 ? -1 : count;
    s->loopType = type;
  }
  return *this;
}

Tween& Tween::SetDelay(float seconds) {
  if (auto s = Live()) s->delay = seconds;
  return *this;
}

Tween& Tween::SetSpeedBased(bool speedBased) {
  // Read once, when the tween first runs; a change after that has no effect, even on a restart.
  if (auto s = Live()) s->speedBased = speedBased;
  return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
  if (auto s = Live()) s->autoKill = autoKill;
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
  if (auto s = Live()) s->onComplete = std::move(callback);
  return *this;
}

void Tween::Kill(bool complete) {
  auto s = Live();
  if (!s) return;
  if (complete) s->Complete();
  // Still needed after Complete, which leaves the tween alive when auto-kill is off or the loops
  // are endless.
  s->Kill();
}

void Tween::Pause() {
  if (auto s = Live()) s->Pause();
}

void Tween::Play() {
  if (auto s = Live()) s->Play();
}

void Tween::TogglePause() {
  if (auto s = Live()) s->TogglePause();
}

void Tween::Restart(bool includeDelay) {
  if (auto s = Live()) s->Restart(includeDelay);
}

void Tween::Complete() {
  if (auto s = Live()) s->Complete();
}

bool Tween::IsPlaying() const {
  auto s = Live();
  return s && s->playing();
}

bool Tween::IsActive() const { return Live() != nullptr; }

bool Tween::IsComplete() const {
  auto s = Live();
  return s && s->complete();
}

} // namespace platform
