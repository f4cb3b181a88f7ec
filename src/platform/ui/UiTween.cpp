/*
 * Runs the clock shared by the UI tweens. Update moves factor_ between 0 and 1 in the play
 * direction and hands the eased value to the subclass's Apply. The factor is kept between plays,
 * so reversing midway carries on from the current place.
 */
#include "platform/ui/UiTween.h"

#include "platform/reflect/TypeInfo.h"
#include "platform/runtime/Runtime.h"
#include "platform/tween/Easing.h"

namespace platform {

const TypeInfo& UiTween::StaticType() {
  static const TypeInfo info =
      TypeBuilder<UiTween>("UiTween", &Component::StaticType())
          .Field<&UiTween::duration>("duration")
          .Field<&UiTween::delay>("delay")
          .Field<&UiTween::ease>("ease")
          .Field<&UiTween::onFinished>("onFinished")
          .Op<&UiTween::PlayForward>("PlayForward")
          .Op<&UiTween::PlayReverse>("PlayReverse")
          .Op<&UiTween::ResetToBeginning>("ResetToBeginning")
          .Build();
  return info;
}

void UiTween::PlayForward() { Play(true); }

void UiTween::PlayReverse() { Play(false); }

void UiTween::Play(bool forward) {
  forward_ = forward;
  playing_ = true;
  waited_ = 0;
  Apply(Easing::Evaluate(ease, factor_));
}

void UiTween::ResetToBeginning() {
  playing_ = false;
  factor_ = 0;
  Apply(Easing::Evaluate(ease, 0));
}

void UiTween::Update() {
  if (!playing_) return;
  float dt = Runtime::Current().deltaTime();
  if (waited_ < delay) {
    waited_ += dt;
    if (waited_ < delay) return;
    // Only the time beyond the delay moves the tween: with delay 0.1, waited_ 0.09 and dt 0.02,
    // the remaining dt is 0.01.
    dt = waited_ - delay;
  }
  float step = duration > 0 ? dt / duration : 1;
  factor_ = forward_ ? factor_ + step : factor_ - step;
  bool done = forward_ ? factor_ >= 1 : factor_ <= 0;
  if (done) factor_ = forward_ ? 1 : 0;
  Apply(Easing::Evaluate(ease, factor_));
  if (!done) return;
  // Cleared before the listeners run, so that one of them can start a new play.
  playing_ = false;
  onFinished.Invoke();
}

} // namespace platform
