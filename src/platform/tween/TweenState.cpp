/*
 * Runs one tween: Step uses up the delay, captures the start value once, then adds time, counts
 * loops and writes the eased value through the track. Step and Complete both end in Finish, so the
 * last value, the callback and auto-kill come in the same order.
 */
#include "platform/tween/TweenState.h"

#include <algorithm>
#include <utility>

#include "platform/tween/Easing.h"

namespace platform {
namespace {
// Frame times summed in floats fall a hair short of the exact duration.
constexpr float kTimeSlack = 1e-5f;
} // namespace

TweenState::TweenState(Object* target, TweenTrack track, float duration)
    : target_(target), hasTarget_(target != nullptr), track_(std::move(track)), duration_(duration) {}

void TweenState::Step(float dt) {
  if (!alive() || !playing_ || complete_) return;
  if (!delayArmed_) {
    delayArmed_ = true;
    delayLeft_ = delay;
  }
  if (delayLeft_ > 0) {
    delayLeft_ -= dt;
    if (delayLeft_ > 0) return;
    // Time beyond the delay goes to the first loop: 0.03 left and a step of 0.05 play 0.02.
    dt = -delayLeft_;
    delayLeft_ = 0;
  }
  if (!started_) Start();
  elapsed_ += dt;
  // One long step may pass several loops: 2.5 s into endless 1 s loops leaves loop_ at 2 and
  // elapsed_ at 0.5.
  while (elapsed_ >= runDuration_ - kTimeSlack) {
    if (loops >= 0 && loop_ + 1 >= loops) {
      Finish();
      return;
    }
    // A zero duration takes nothing off elapsed_, so an endless tween would never leave this loop.
    if (runDuration_ <= 0) {
      Finish();
      return;
    }
    elapsed_ = std::max(0.0f, elapsed_ - runDuration_);
    ++loop_;
  }
  Apply();
}

void TweenState::Restart(bool includeDelay) {
  if (!alive()) return;
  elapsed_ = 0;
  loop_ = 0;
  complete_ = false;
  playing_ = true;
  delayArmed_ = true;
  delayLeft_ = includeDelay ? delay : 0;
  if (started_) track_.apply(0);
}

void TweenState::Complete() {
  if (!alive() || complete_ || loops < 0) return;
  if (!started_) Start();
  delayArmed_ = true;
  delayLeft_ = 0;
  Finish();
}

void TweenState::Start() {
  started_ = true;
  track_.capture();
  runDuration_ = duration_;
  if (!speedBased) return;
  // A change of 10 units at speed 5 lasts 2 s.
  runDuration_ = duration_ > 0 ? track_.length() / duration_ : 0;
}

void TweenState::Finish() {
  complete_ = true;
  track_.apply(FinalProgress());
  // The callback may restart or kill this tween, or make new ones.
  if (auto callback = onComplete) callback();
  // A Restart made by the callback clears complete_, which spares the tween here.
  if (autoKill && complete_) killed_ = true;
}

void TweenState::Apply() {
  float t = runDuration_ > 0 ? elapsed_ / runDuration_ : 1.0f;
  bool backwards = loopType == LoopType::Yoyo && loop_ % 2 == 1;
  float eased = Easing::Evaluate(ease, backwards ? 1 - t : t);
  track_.apply(loopType == LoopType::Incremental ? static_cast<float>(loop_) + eased : eased);
}

float TweenState::FinalProgress() const {
  // Two Yoyo loops end on index 1 and so back at the start value; three end on index 2, at the end
  // value.
  int last = loops > 0 ? loops - 1 : loop_;
  if (loopType == LoopType::Yoyo) return last % 2 == 1 ? 0.0f : 1.0f;
  if (loopType == LoopType::Incremental) return static_cast<float>(last) + 1;
  return 1;
}

} // namespace platform
